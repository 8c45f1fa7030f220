// Registers the controller classes (once per process, from the first
// construction of controller management).
#ifndef INITOEMCTRL_H
#define INITOEMCTRL_H

void initOemCtrl();

#endif
