#include <cstdio>

int main() { std::puts("town"); return 0; }
