// Linked with the whole of one library alone; the link is the check.
int main() { return 0; }
