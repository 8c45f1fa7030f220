// Start-up registration of one processor class T with the processor
// factory:
//     static CpRegistration<MyCp> gMyCpReg;
// in the class's own source file. T names the command token ids and the
// controller types it serves in two public arrays and has a public default
// constructor:
//     static constexpr unsigned short kTokenIds[] = {TOKEN_PDLIST};
//     static constexpr unsigned short kControllerTypes[] = {0};
// A class whose choice is not a list of types declares its own
//     static CommandProcessor* create(unsigned short controllerType);
// instead of kControllerTypes, and the registration uses that.
#ifndef CPREGISTRATION_H
#define CPREGISTRATION_H

#include <type_traits>

#include "CommandProcessor.h"
#include "CpFactory.h"
#include "FactoryRegistration.h"

template <class T>
class CpRegistration : public FactoryRegistration<CpFactory, CommandProcessor, T> {
public:
    CpRegistration() : FactoryRegistration<CpFactory, CommandProcessor, T>(&create) {}

    // The factory's creator: a new T when T serves the controller type,
    // else null.
    static CommandProcessor* create(unsigned short controllerType) {
        if constexpr (HasOwnCreate<T>::value) {
            return T::create(controllerType);
        } else {
            for (unsigned short type : T::kControllerTypes) {
                if (type == controllerType) return new T();
            }
            return nullptr;
        }
    }

private:
    template <class U, class = void>
    struct HasOwnCreate : std::false_type {};
    template <class U>
    struct HasOwnCreate<U, std::void_t<decltype(&U::create)>> : std::true_type {};
};

#endif
