/*
 * Constructing a namespace-scope object hands createRmDataTdx to the factory singleton, without an
 * explicit call.
 */
#include "RmDataTdxRegistration.h"

#include "RmDataFactory.h"
#include "RmDataTdx.h"

RmData* createRmDataTdx(Controller* controller) { return RmDataTdx::create(controller); }

namespace {

struct Registration {
    Registration() {
        RmDataFactory::getInstance()->registerCreateMethod(
            makeFunctor(static_cast<RmDataCreateMethod*>(nullptr), &createRmDataTdx));
    }
};
// Dynamic initialization order across source files is unspecified, so other globals' constructors
// cannot rely on this registration.
const Registration gRegistration;

}  // namespace
