// The directories whose files are the running kernel's own (its settings,
// counters and reports) rather than files kept on a disk: a line written to
// one of them is a request to the kernel, never a log. One list per host,
// chosen by the build: lib/OstUtil/linux/KernelFilesLinux.cpp and
// lib/OstUtil/solaris/KernelFilesSolaris.cpp.
#ifndef KERNELFILES_H
#define KERNELFILES_H

// The directories, each without a trailing '/', ending with a null.
const char* const* kernelFileTrees();

#endif
