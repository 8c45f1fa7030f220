// The higher of the check's two probe archives: it uses the lower one, as
// it may.
int probeLowValue();

int probeHighAnswer() { return probeLowValue() * 21; }
