// Lives for the whole of main and releases the controller-management
// registry of supported PCI ids on every way out.
#ifndef VERBIXCLEANER_H
#define VERBIXCLEANER_H

class VerbixCleaner {
public:
    VerbixCleaner();
    virtual ~VerbixCleaner();

private:
    VerbixCleaner(const VerbixCleaner&) = delete;
    VerbixCleaner& operator=(const VerbixCleaner&) = delete;
};

#endif
