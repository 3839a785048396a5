// The game binary. Start-up arrives with the framework.
#include <cstdio>

int main() {
    std::puts("vora");
    return 0;
}
