"""The pack builder: turns the sources under content/ into the files the game reads under res/."""
