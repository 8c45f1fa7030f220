#ifndef RMDATAFACTORY_H
#define RMDATAFACTORY_H

#include "ArrayList.h"
#include "CBFunctor.h"

class Controller;
class RmData;

typedef CBFunctor1wRet<Controller*, RmData*> RmDataCreateMethod;

// Registry of the creators of per-controller data providers.
class RmDataFactory {
public:
    static RmDataFactory* getInstance();

    // The first non-null provider a creator makes for the controller.
    virtual RmData* create(Controller* controller);
    virtual ~RmDataFactory();

    int registerCreateMethod(RmDataCreateMethod creator);
    // Drops every creator (for tests that start from scratch).
    void reset();

private:
    RmDataFactory();
    RmDataFactory(const RmDataFactory&) = delete;
    RmDataFactory& operator=(const RmDataFactory&) = delete;

    ArrayList<RmDataCreateMethod> methodList_;
};

#endif
