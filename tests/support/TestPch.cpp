// The target that builds the test sources' precompiled header (see
// tests/CMakeLists.txt); it has no code of its own.
