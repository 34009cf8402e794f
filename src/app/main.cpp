#include <cstdio>

int main() {
  std::puts("quorvine");
  return 0;
}
