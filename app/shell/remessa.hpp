#pragma once
// What an answer's envelope becomes on its way to the page. Every change to a collection answers
// its whole view again, where nearly every piece reads as it did in the view before: such an
// answer crosses to the page with its unchanged pieces named by their place in the list the
// page already holds, so ten thousand pieces cost the reply, and the page's parse, only the
// pieces that changed.
//
// The page's side (ponte.js) reads three kinds of reply:
//   {"ok":...}                        an envelope, to parse whole;
//   #<gen>,0,<n>,<path>\n<envelope>   an envelope with a list of n pieces, which the page keeps
//                                     as list <gen>; <path> (a JSON array of keys and indices)
//                                     leads from the envelope to it;
//   #<gen>,<base>,<n>,<path>\n<rest>  the same, sent as what changed since list <base>: the
//                                     envelope with that list empty, then one line per run of
//                                     pieces: "=<i>,<k>" for k pieces of list <base> from its
//                                     i-th, or a piece's own text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::shell {

// The first list of pieces (objects that begin with an "id") under the key "itens" in an
// envelope, with every piece's bounds. Found only where the text's own structure says so.
struct ListaDePecas {
  std::string caminho;  // JSON array of the keys and indices from the envelope to the list
  std::size_t abre = 0;  // its "["
  std::size_t fecha = 0;  // its "]"
  std::vector<std::pair<std::size_t, std::size_t>> pecas;  // [start, end) of each piece
};

std::optional<ListaDePecas> achar_lista(std::string_view envelope);

// The last list sent to one page, which that page keeps; one per page.
struct ListaEnviada {
  std::mutex trava;
  std::uint64_t geracao = 0;  // 0: none
  std::shared_ptr<const std::string> texto;  // the envelope the list is in
  ListaDePecas lista;
};

// The reply for `envelope`, for a page that said it holds list `na_pagina` (0: none). An
// envelope may begin with blanks, where a whole reply writes its first line. A reply with a list
// becomes the page's next one, in `enviada`. Replies must be made in the order they are sent,
// so the caller holds `enviada.trava` until the reply is on its way.
std::shared_ptr<const std::string> remessa(std::string envelope, std::uint64_t na_pagina,
                                           ListaEnviada& enviada);

}  // namespace app::shell
