// Reading PE images and updating their resources.
