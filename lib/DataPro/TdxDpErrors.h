// The last status the library transport recorded (process-wide).
#ifndef TDXDPERRORS_H
#define TDXDPERRORS_H

class TdxDpErrors {
public:
    static TdxDpErrors* getInstance();
    virtual ~TdxDpErrors();

    int getTdxDpErrorCode() const { return tdxDpError_; }
    void setTdxDpErrorCode(int code) { tdxDpError_ = code; }

private:
    TdxDpErrors() : tdxDpError_(0) {}
    int tdxDpError_;
};

#endif
