// Program entry (placeholder until the command manager lands).
int main() { return 1; }
