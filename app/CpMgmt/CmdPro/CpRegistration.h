// Start-up registration of one processor class T with the processor
// factory:
//     static CpRegistration<MyCp> gMyCpReg;
// in the class's own source file. T names the command token ids and the
// controller types it serves in two public arrays, says whether it changes
// the controller, and has a public default constructor:
//     static constexpr unsigned short kTokenIds[] = {TOKEN_PDLIST};
//     static constexpr unsigned short kControllerTypes[] = {0};
//     static constexpr bool kChangesController = false;
// A class of which only some forms change the controller declares
//     static bool changesController(const ParsedObject& po);
// instead of kChangesController; one that says neither is refused at
// compile time. A class whose choice is not a list of types declares its own
//     static CommandProcessor* create(unsigned short controllerType);
// instead of kControllerTypes, and the registration uses that.
#ifndef CPREGISTRATION_H
#define CPREGISTRATION_H

#include <type_traits>

#include "CommandProcessor.h"
#include "CpFactory.h"
#include "FactoryRegistration.h"

class ParsedObject;

template <class T>
class CpRegistration : public FactoryRegistration<CpFactory, CommandProcessor, T> {
public:
    CpRegistration() : FactoryRegistration<CpFactory, CommandProcessor, T>(&create) {}

    // The factory's creator: a new T when T serves the controller type,
    // else null.
    static CommandProcessor* create(unsigned short controllerType) {
        CommandProcessor* processor = nullptr;
        if constexpr (HasOwnCreate<T>::value) {
            processor = T::create(controllerType);
        } else {
            for (unsigned short type : T::kControllerTypes) {
                if (type == controllerType) {
                    processor = new T();
                    break;
                }
            }
        }
        if (processor != nullptr) processor->changes_ = &changes;
        return processor;
    }

    // Whether this form of the command changes the controller, as T says.
    static bool changes(const ParsedObject& po) {
        if constexpr (HasChangesFunction<T>::value) {
            return T::changesController(po);
        } else {
            static_assert(HasChangesData<T>::value,
                          "a processor declares kChangesController or changesController(const ParsedObject&)");
            return T::kChangesController;
        }
    }

private:
    template <class U, class = void>
    struct HasOwnCreate : std::false_type {};
    template <class U>
    struct HasOwnCreate<U, std::void_t<decltype(&U::create)>> : std::true_type {};

    template <class U, class = void>
    struct HasChangesData : std::false_type {};
    template <class U>
    struct HasChangesData<U, std::enable_if_t<std::is_same<decltype(U::kChangesController), const bool>::value>>
        : std::true_type {};

    template <class U, class = void>
    struct HasChangesFunction : std::false_type {};
    template <class U>
    struct HasChangesFunction<U, std::enable_if_t<std::is_same<
                                     decltype(U::changesController(std::declval<const ParsedObject&>())), bool>::value>>
        : std::true_type {};
};

#endif
