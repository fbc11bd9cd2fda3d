// Entry point; the command line and the backends are set up by the shell.
int main() { return 0; }
