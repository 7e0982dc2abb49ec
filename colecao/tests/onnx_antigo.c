/* A stand-in for the runtime library that reports version 1.21.0: the program must refuse it.
   Its table has the two entries that the loader reads: the interface by version, the version. */

#include <stddef.h>

struct Base {
  const void* (*api)(unsigned versao);
  const char* (*versao)(void);
};

static const void* api(unsigned versao) {
  (void)versao;
  return NULL;
}

static const char* versao(void) {
  return "1.21.0";
}

const struct Base* OrtGetApiBase(void) {
  static const struct Base base = {api, versao};
  return &base;
}
