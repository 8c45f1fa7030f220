// Property items of -AdpSetProp / -AdpGetProp that several keywords share;
// every other item is its keyword's own token id.
#ifndef ADPPROPERTYITEMS_H
#define ADPPROPERTYITEMS_H

namespace AdpPropertyItems {
constexpr unsigned short kItemAlarm = 284;          // alarm enable, disable, silence, display
constexpr unsigned short kItemNcq = 0x1050;         // NCQ enable, disable, display
constexpr unsigned short kItemAutoImport = 0x1051;  // automatic enhanced import
}  // namespace AdpPropertyItems

#endif
