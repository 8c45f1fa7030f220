// The lower of the check's two probe archives: a call into the higher one,
// declared by hand (no header of the higher archive is seen).
int probeHighAnswer();

int probeLowValue() { return 2; }

int probeLowAsksHigh() { return probeHighAnswer() + 1; }
