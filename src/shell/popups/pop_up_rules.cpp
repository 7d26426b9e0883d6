/*
 * Turns the JSON rules for pop-ups into records and tests a single condition against a moment, a
 * session and the minutes played. The readers nest as the data does, from list to pop-up to
 * condition, and a list that cannot be read makes ParsePopUpRules give none rather than
 * half-filled rules.
 */
#include "shell/popups/pop_up_rules.h"

#include <array>

#include "engine/core/strings.h"
#include "engine/resources/json.h"

namespace merivalo {
namespace {

// In the order of eMomento's enumerators; a new moment needs the same place in both.
constexpr auto kMomentNames = std::to_array<std::string_view>(
    {"terminar_partida", "despues_anuncio", "antes_anuncio", "iniciar_app", "volver_menu"});

// Like ReadOptional, for a list of objects, each of which `read` takes.
template <class T, class Reader>
bool ReadList(const Json& object, std::string_view key, std::vector<T>& target, Reader read) {
  const Json& list = JsonMember(object, key);
  return list.is_null() || ReadRecords(list, target, read);
}

bool ReadCondition(const Json& record, CondicionPopUpRemote& condition) {
  return ReadOptional(record, "numero_sesion", condition.numero_sesion) &&
         ReadOptional(record, "sesiones_multiplos", condition.sesiones_multiplos) &&
         ReadOptional(record, "momento", condition.momento) &&
         ReadOptional(record, "tiempo_min", condition.tiempo_min) &&
         ReadOptional(record, "partidas_jugadas", condition.partidas_jugadas) &&
         ReadOptional(record, "mostrado", condition.mostrado);
}

bool ReadPopUp(const Json& record, PopUpRemote& popup) {
  return ReadOptional(record, "id_popup", popup.id_popup) &&
         ReadList(record, "condiciones", popup.condiciones, ReadCondition);
}

}  // namespace

std::optional<CondicionPopUpRemote::eMomento> CondicionPopUpRemote::ObtMomento() const {
  return EnumNamed<eMomento>(kMomentNames, momento);
}

bool CondicionPopUpRemote::Holds(eMomento moment, int session, float minutes) const {
  // With numero_sesion 3 it is right on start 3 and, given sesiones_multiplos, on 6 and 9 too. The
  // test for 0 or less comes first, which also keeps the remainder from dividing by zero.
  const bool right_session = numero_sesion <= 0 || numero_sesion == session ||
                             (sesiones_multiplos && session % numero_sesion == 0);
  const bool in_time = tiempo_min <= 0 || minutes <= tiempo_min;
  // An unknown momento gives none, which equals no moment, so such a condition never holds.
  return !mostrado && ObtMomento() == moment && right_session && in_time;
}

std::optional<eIdPopUp> PopUpRemote::ObtIdPopUp() const {
  if (id_popup == "rate") return eIdPopUp::rate;
  return std::nullopt;
}

std::optional<PopUpRules> ParsePopUpRules(std::string_view json) {
  const std::optional<Json> record = ParseJson(json, "the pop-up rules");
  PopUpRules rules;
  if (!record || !record->is_object()) return std::nullopt;
  if (!ReadList(*record, "listaPopUps", rules.listaPopUps, ReadPopUp)) return std::nullopt;
  return rules;
}

}  // namespace merivalo
