// Suspend or resume of one drive's background operation (rebuild or
// copyback), reported in one text without a line break.
#ifndef PDOPERATIONPAUSE_H
#define PDOPERATIONPAUSE_H

class PhysicalDevice;

class PdOperationPause {
public:
    // The texts of the four outcomes of a suspend or a resume.
    struct Texts {
        const char* queryFailed;
        const char* notAllowed;
        const char* failed;
        const char* done;
    };
    // How one operation is asked whether it may be paused, and paused.
    struct Operation {
        int (PhysicalDevice::*isSuspendAllowed)(bool&);
        int (PhysicalDevice::*isResumeAllowed)(bool&);
        int (PhysicalDevice::*suspend)();
        int (PhysicalDevice::*resume)();
        Texts suspendTexts;
        Texts resumeTexts;
    };

    // Suspends or resumes the operation on the drive and reports it; the
    // result is the failure (the query's or the firmware's status, -1 when
    // the drive does not allow it), else 0.
    static int run(const Operation& operation, PhysicalDevice* pd, unsigned short deviceId, bool resume);
};

#endif
