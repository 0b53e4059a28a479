add_suite(page-tests FOLDERS Scene/UILayer LINKS game practice)
