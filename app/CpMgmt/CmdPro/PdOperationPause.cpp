/*
 * Picks the suspend or the resume set of member pointers and texts, asks the drive whether the
 * step is allowed, and takes it only after a yes.
 */
#include "PdOperationPause.h"

#include <cstdio>

#include "PhysicalDevice.h"
#include "VxUtil.h"

int PdOperationPause::run(const Operation& operation, PhysicalDevice* pd, unsigned short deviceId, bool resume) {
    const Texts& t = resume ? operation.resumeTexts : operation.suspendTexts;
    char text[100];
    bool allowed = false;
    int status = (pd->*(resume ? operation.isResumeAllowed : operation.isSuspendAllowed))(allowed);
    int result = status;
    // The status is tested before the answer, because a failed query says nothing about
    // permission; the caller then gets the query's status, not the -1 of a refusal.
    if (status != 0) {
        std::snprintf(text, sizeof text, "%s %d retCode = 0x%X", t.queryFailed, deviceId, status);
    } else if (!allowed) {
        std::snprintf(text, sizeof text, "%s %d", t.notAllowed, deviceId);
        result = -1;
    } else {
        status = (pd->*(resume ? operation.resume : operation.suspend))();
        result = status;
        if (status != 0) {
            std::snprintf(text, sizeof text, "%s %d retCode = 0x%X", t.failed, deviceId, status);
        } else {
            std::snprintf(text, sizeof text, "%s %d", t.done, deviceId);
        }
    }
    PRINT_MESSAGE(0x1, text);
    return result;
}
