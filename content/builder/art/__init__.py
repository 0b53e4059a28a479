"""Drawing code, a module per family of pictures. Light comes from the upper left."""
