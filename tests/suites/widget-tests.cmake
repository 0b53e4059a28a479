add_suite(widget-tests FOLDERS Widget LINKS game)
