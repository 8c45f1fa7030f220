// A stand-in for a controller-access library installed where the program
// looks first: it notes each load and each packet it is given in the file
// $BREVANT_STAND_IN_MARK names, and answers every packet with a failure. A
// test that finds the file empty has shown that nothing loaded it.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

void note(const char* what) {
    const char* path = std::getenv("BREVANT_STAND_IN_MARK");
    if (path == nullptr || *path == '\0') return;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const ssize_t n = ::write(fd, what, std::strlen(what));
    (void)n;
    ::close(fd);
}

__attribute__((constructor)) void loaded() { note("loaded\n"); }

}  // namespace

extern "C" __attribute__((visibility("default"))) std::uint32_t ProcessLibCommand(void*) {
    note("called\n");
    return 1;
}
