// Anchors the compiled-in pictures in the object library, so every program that links it
// carries them.
