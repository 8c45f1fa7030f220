// Registry of wrapper creators, one row per controller type (0-31).
#ifndef CPCONTROLLERFACTORY_H
#define CPCONTROLLERFACTORY_H

#include "CBFunctor.h"

class Controller;
class CpController;
class ParsedObject;

typedef CBFunctor2wRet<Controller*, ParsedObject*, CpController*> CpControllerCreateMethod;

class CpControllerFactory {
public:
    static const unsigned short kRows = 32;

    static CpControllerFactory* getInstance();

    // Stores the creator under the controller type, replacing what was
    // there; types of 32 and above are ignored.
    virtual void registerCreateMethod(unsigned short controllerType, CpControllerCreateMethod method);
    // A new wrapper for the controller's type, or null when none is
    // registered.
    virtual CpController* create(Controller* controller, ParsedObject* parsedObject);
    virtual ~CpControllerFactory();

private:
    CpControllerFactory();
    CpControllerFactory(const CpControllerFactory&) = delete;
    CpControllerFactory& operator=(const CpControllerFactory&) = delete;

    CpControllerCreateMethod createMethodList_[kRows];
};

#endif
