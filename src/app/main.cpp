#include <cstdio>

int main() {
  std::puts("ゾプテラン: the calculation is built; the main window comes in a later step.");
  return 0;
}
