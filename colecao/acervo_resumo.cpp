// SHA-256 digests, streamed through OpenSSL's EVP interface.

#include <openssl/evp.h>

#include <cstdlib>

#include "colecao/acervo.hpp"

namespace acervo {

struct Sha256::Contexto {
  EVP_MD_CTX* evp;
};

Sha256::Sha256() : contexto_(new Contexto{EVP_MD_CTX_new()}) {
  // Without a context or the algorithm no digest can be trusted: stop rather than answer one.
  if (!contexto_->evp || EVP_DigestInit_ex(contexto_->evp, EVP_sha256(), nullptr) != 1) {
    std::abort();
  }
}

Sha256::~Sha256() {
  EVP_MD_CTX_free(contexto_->evp);
  delete contexto_;
}

void Sha256::atualizar(std::string_view bytes) {
  if (EVP_DigestUpdate(contexto_->evp, bytes.data(), bytes.size()) != 1) std::abort();
}

std::array<unsigned char, 32> Sha256::finalizar() {
  std::array<unsigned char, 32> resumo{};
  unsigned int n = 0;
  if (EVP_DigestFinal_ex(contexto_->evp, resumo.data(), &n) != 1 || n != resumo.size()) {
    std::abort();
  }
  return resumo;
}

}  // namespace acervo
