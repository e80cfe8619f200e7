// Keeps the library from being empty; remove with the first real source.
