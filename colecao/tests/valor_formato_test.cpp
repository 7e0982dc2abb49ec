// Money, count and date texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <utility>

#include "colecao/valor.hpp"

namespace {

const std::string FINO = "\u202F";  // narrow no-break space
const std::string FIXO = "\u00A0";  // no-break space

TEST(FormatarInteiro, GroupsPerLanguage) {
  struct Caso {
    const char* idioma;
    std::uint64_t n;
    std::string texto;
  };
  const Caso casos[] = {
      {"pt-BR", 1234567, "1.234.567"},
      {"en", 1234567, "1,234,567"},
      {"fr", 1234567, "1" + FINO + "234" + FINO + "567"},
      {"pt-PT", 1234, "1.234"},
      {"de", 999, "999"},
      {"ja", 0, "0"},
      {"ar", 1000, "1,000"},
      {"es", 100000, "100.000"},
      {"it", 18446744073709551615u, "18.446.744.073.709.551.615"},
      {"xx", 12345, "12.345"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(valor::formatar_inteiro(c.idioma, c.n), c.texto) << c.idioma;
}

TEST(FormatarDinheiro, SeparatorsSymbolsAndOrder) {
  struct Caso {
    const char* idioma;
    double valor;
    const char* moeda;
    std::string texto;
  };
  const Caso casos[] = {
      {"pt-BR", 1234.5, "BRL", "R$ 1.234,50"},
      {"en", 1234.5, "USD", "US$ 1,234.50"},
      {"de", 1234.5, "EUR", "1.234,50 €"},
      {"fr", 1234567.891, "EUR", "1" + FINO + "234" + FINO + "567,89 €"},
      {"pt-PT", 1234.5, "EUR", "1" + FIXO + "234,50 €"},
      {"ar", 1000000, "BRL", "R$ 1,000,000.00"},
      {"ja", 10, "JPY", "10.00 JPY"},
      {"pt-BR", 12.05, "XYZ", "12,05 XYZ"},
      {"en", 0.999, "GBP", "£ 1.00"},
      {"en", 999.995, "USD", "US$ 1,000.00"},
      {"it", 0, "EUR", "0,00 €"},
      {"es", 2.675, "USD", "2,67 US$"},
      {"xx", 1234.5, "EUR", "€ 1,234.50"},
      {"pt-BR", -1234.5, "BRL", "R$ -1.234,50"},
      {"de", -0.999, "EUR", "-1,00 €"},
      // Beyond 64-bit integers and not finite: still a plain text, never a made-up number.
      {"en", 1e20, "USD", "US$ 100,000,000,000,000,000,000.00"},
      {"de", std::numeric_limits<double>::infinity(), "EUR", "∞ €"},
      {"pt-BR", -std::numeric_limits<double>::infinity(), "BRL", "R$ -∞"},
      {"en", std::numeric_limits<double>::quiet_NaN(), "XYZ", "NaN XYZ"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(valor::formatar_dinheiro(c.idioma, c.valor, c.moeda), c.texto)
        << c.idioma << " " << c.valor << " " << c.moeda;
  }
}

// Zones far on either side of UTC: at any hour one of them is on another calendar day
// than UTC, so a date taken in UTC instead of local time shows.
TEST(Hoje, LocalCalendarDateInTheZoneOfTheComputer) {
  const char* antigo = std::getenv("TZ");
  const std::string guardado = antigo ? antigo : "";
  for (auto [zona, deslocamento] : {std::pair{"UTC-14", 14}, std::pair{"UTC+12", -12}}) {
    setenv("TZ", zona, 1);
    tzset();
    std::string esperado;
    std::string texto;
    // Repeat if the clock crossed a second boundary that changed the day in between.
    for (int tentativa = 0; tentativa < 3 && texto != esperado; ++tentativa) {
      const std::time_t t = std::time(nullptr) + deslocamento * 3600;
      std::tm utc{};
      gmtime_r(&t, &utc);
      char buf[16];
      esperado.assign(buf, std::strftime(buf, sizeof buf, "%Y-%m-%d", &utc));
      texto = valor::hoje();
    }
    EXPECT_EQ(texto, esperado) << zona;
  }
  if (antigo) {
    setenv("TZ", guardado.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
