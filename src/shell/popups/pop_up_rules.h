#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merivalo {

enum class eIdPopUp { rate };

// When a remote pop-up is to be shown.
struct CondicionPopUpRemote {
  enum class eMomento {
    terminar_partida,
    despues_anuncio,
    antes_anuncio,
    iniciar_app,
    volver_menu,
  };

  // None when `momento` names no moment.
  std::optional<eMomento> ObtMomento() const;
  bool Holds(eMomento moment, int session, float minutes) const;

  // The app start on which it holds; 0 or less for any.
  int numero_sesion = 0;
  // It also holds on every multiple of that start.
  bool sesiones_multiplos = false;
  std::string momento;
  // It holds for this many minutes of a run; 0 or less for no limit.
  float tiempo_min = 0;
  // For analytics only.
  int partidas_jugadas = 0;
  // It has fired in this run.
  bool mostrado = false;
};

// A pop-up with its conditions, of which any one suffices.
struct PopUpRemote {
  // None when `id_popup` names no pop-up.
  std::optional<eIdPopUp> ObtIdPopUp() const;

  std::string id_popup;
  std::vector<CondicionPopUpRemote> condiciones;
};

struct PopUpRules {
  std::vector<PopUpRemote> listaPopUps;
};

// None when `json` is not such a record.
std::optional<PopUpRules> ParsePopUpRules(std::string_view json);

}  // namespace merivalo
