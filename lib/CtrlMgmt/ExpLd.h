// Hook through which configuration changes expose logical drives to the
// operating system. The platform binding supplies the instance.
#ifndef EXPLD_H
#define EXPLD_H

class Controller;

class ExpLd {
public:
    virtual unsigned int ExposeLdsToOs(Controller* ctrl, unsigned short targetId, int mode) = 0;
    virtual unsigned int GetOSDriveName(int index, char* name, Controller* ctrl) = 0;
    virtual unsigned int GetOSDriveNameForView(int index, char* name, Controller* ctrl) = 0;
    virtual ~ExpLd();

    // The argument (a display id) selects nothing.
    static ExpLd* GetInstance(unsigned char displayId);
};

#endif
