// The quorv command-line program.
int main() { return 0; }
