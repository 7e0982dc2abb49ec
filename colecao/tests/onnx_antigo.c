/* A stand-in for the runtime library that the program must refuse: it reports the version
   VERSAO_ORT (1.21.0 unless the build says otherwise) and serves no interface table at all, so a
   version of 1.22 or later still fails for the missing table. Its table has the two entries that
   the loader reads: the interface by version, the version. */

#include <stddef.h>

#ifndef VERSAO_ORT
#define VERSAO_ORT "1.21.0"
#endif

struct Base {
  const void* (*api)(unsigned versao);
  const char* (*versao)(void);
};

static const void* api(unsigned versao) {
  (void)versao;
  return NULL;
}

static const char* versao(void) {
  return VERSAO_ORT;
}

const struct Base* OrtGetApiBase(void) {
  static const struct Base base = {api, versao};
  return &base;
}
