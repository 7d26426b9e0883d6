/*
 * Builds the privacy notice and its button text from a fixed table of translations.
 * PrivacyNoticeTexts picks the row for the language, falling back to the first, and joins the
 * introduction and the link's words into one rich text around the given policy address.
 */
#include "services/privacy/gdpr_texts.h"

#include <fmt/core.h>

namespace merivalo {
namespace {

// The views refer to string literals, which last as long as the program, so rows can be constant
// and returned by reference.
struct Wording {
  std::string_view language;
  // Ends in a space, because the link is appended directly after it.
  std::string_view before_link;
  std::string_view link;
  std::string_view accept;
};

// English must stay first, since WordingFor returns the first row for an unknown language. The
// fields of a row are all text, so swapping two of them would still compile.
constexpr Wording kWordings[] = {
    {"EN",
     "We take the protection of your personal data very seriously so we don't collect any "
     "sensitive data. You can play and have fun in a safe way.<br><br>We use identifiers to "
     "provide product support, analyze errors, offer game statistics and serve relevant "
     "ads.<br><br>To continue, please accept our ",
     "Usage Data Policy", "Accept"},
    {"ES",
     "Nos tomamos muy en serio la protección de tus datos personales, por lo que no recopilamos "
     "datos confidenciales. Puedes jugar y divertirte de forma segura.<br><br>Usamos "
     "identificadores para proporcionar soporte técnico, analizar errores, ofrecer estadísticas "
     "del juego y mostrar anuncios relevantes.<br><br>Para continuar, por favor acepta nuestra ",
     "Política de Uso de datos", "Aceptar"},
    {"FR",
     "Nous prenons très au sérieux la protection de vos données personnelles et ne collectons pas "
     "de données sensibles. Vous pouvez jouer et vous amuser en toute sécurité.<br><br>Nous "
     "utilisons des identifiants pour fournir un support technique, analyser les erreurs, proposer "
     "des statistiques de jeu et diffuser des annonces pertinentes.<br><br>Pour continuer, "
     "acceptez notre ",
     "politique d'utilisation des données.", "Acceptez"},
    {"PT",
     "Nós levamos a proteção dos seus dados pessoais muito a sério, por isso, não coletamos dados "
     "confidenciais. Você pode jogar e se divertir de uma maneira segura.<br><br>Usamos "
     "identificadores para fornecer suporte técnico, analisar erros, oferecer estatísticas de "
     "jogos e exibir anúncios relevantes.<br><br>Para continuar, aceite nossa ",
     "Política de uso de dados", "Aceite"},
    {"IT",
     "Prendiamo molto sul serio la protezione dei dati personali, quindi non raccogliamo dati "
     "riservati. Puoi giocare e divertirti in sicurezza.<br><br>Utilizziamo gli identificatori per "
     "fornire supporto tecnico, analizzare errori, offrire statistiche sui giochi e mostrare "
     "annunci pertinenti.<br><br>Per continuare, si prega di accettare la nostra ",
     "politica di utilizzo dei dati", "Accettare"},
};

// Codes are compared exactly: "ES" finds the Spanish row, while "es" or "DE" ends up with the
// English one.
const Wording& WordingFor(std::string_view language) {
  for (const Wording& wording : kWordings) {
    if (wording.language == language) return wording;
  }
  return kWordings[0];
}

}  // namespace

NoticeTexts PrivacyNoticeTexts(std::string_view language, std::string_view policy_link) {
  const Wording& wording = WordingFor(language);
  // The link tag is written without quotes, the form that OpenHyperlinks searches for when it
  // highlights a link. The colour sits inside the link, where that highlighting can strip it and
  // put its own in place.
  return {fmt::format("{}<link={}><color=#1A3FD4>{}</color></link>", wording.before_link,
                      policy_link, wording.link),
          std::string(wording.accept)};
}

}  // namespace merivalo
