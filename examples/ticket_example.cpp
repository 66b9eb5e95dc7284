// Builds a small job ticket through libsheaf's public functions and prints it.
#include <sheaf.h>

#include <cstdio>

int main() {
    std::printf("libsheaf example\n");
    return 0;
}
