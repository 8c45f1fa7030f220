/*
 * Routes a command to its transport: execute looks up the method for the parameter object's kind,
 * and that method calls the subclass's virtual transport and narrows the result to 16 bits.
 */
#include "TdxDataProvider.h"

#include "DpParams.h"
#include "PrmType.h"

TdxDataProvider::TdxDataProvider()
    : tdxDpErrorPtr_(TdxDpErrors::getInstance()), executeMethodListPtr_(new TdxDPExecuteMethodList()) {
    // The functors are bound to this object, and the virtual transport is reached only when one is
    // called, so registering before the subclass is constructed is fine.
    registerExecuteMethod(DCMDPRMTYPE, makeFunctor((TdxDPExecuteMethod*)0, *this, &TdxDataProvider::callDcmd));
    registerExecuteMethod(DCDBPRMTYPE, makeFunctor((TdxDPExecuteMethod*)0, *this, &TdxDataProvider::callDcdb));
    registerExecuteMethod(DRVIOCTLPRMTYPE, makeFunctor((TdxDPExecuteMethod*)0, *this, &TdxDataProvider::callDrv));
    registerExecuteMethod(STPPRMTYPE, makeFunctor((TdxDPExecuteMethod*)0, *this, &TdxDataProvider::callStp));
}

TdxDataProvider::~TdxDataProvider() { delete executeMethodListPtr_; }

int TdxDataProvider::execute(DpParams* params) {
    if (!params) return -1;
    std::uint16_t kind = params->getPrmType();
    TdxDPExecuteMethod m = executeMethodListPtr_->findExecuteMethod(kind);
    if (!m) return -1;
    // A transport's -1 arrives here as 65535; a plain -1 means that nothing was run.
    return static_cast<int>(static_cast<unsigned short>(m(params)));
}

int TdxDataProvider::isSupported(int kind) {
    TdxDPExecuteMethod m = executeMethodListPtr_->findExecuteMethod(static_cast<std::uint16_t>(kind));
    return m ? 1 : 0;
}

void TdxDataProvider::registerExecuteMethod(std::uint16_t id, const TdxDPExecuteMethod& method) {
    executeMethodListPtr_->add(id, method);
}

int TdxDataProvider::getTdxErrorCode() const { return tdxDpErrorPtr_->getTdxDpErrorCode(); }

std::uint16_t TdxDataProvider::toStatus16(int result) {
    // Both -1 and 65536 give 0xFFFF; plain truncation would turn 65536 into 0, a success.
    if (result < 0 || result > 0xFFFF) return 0xFFFF;
    return static_cast<std::uint16_t>(result);
}
