#pragma once

#include <string>

#include "engine/core/object.h"
#include "shell/popups/pop_up_rules.h"

namespace merivalo {

// Decides, by rules from the remote configuration, when a pop-up interrupts the player.
class PopUpsManager : public Component {
 public:
  using eMomento = CondicionPopUpRemote::eMomento;

  static inline Ref<PopUpsManager> Instance;

  // Shows the first pop-up that is due at this moment, and tells whether there was one.
  bool DebeSalirPopUp(eMomento momento);
  void EnMenu();
  // Reports that the player acted on the last pop-up.
  void EventoUsed();

  std::string sRemoteConfig = "popups";
  bool datosCargados = false;
  // This run's number among the app's starts.
  int iSesion = 0;
  float fTiempoMins = 0;
  int iPartidas_jugadas = 0;
  int menuVez = 0;

 private:
  void OnCreate() override;
  void Start() override;

  Routine CountMinutes();
  Routine CargarDatos();
  bool FireIfDue(PopUpRemote& popup, eMomento momento);
  void MostrarPopUp();
  void SendEvent(const std::string& name) const;

  PopUpRules datos;
  // In game time.
  float fUltimoPopUp = -100;
  // Into `datos`.
  const PopUpRemote* ultimoPopUp = nullptr;
  const CondicionPopUpRemote* ultimaCondicion = nullptr;
};

}  // namespace merivalo
