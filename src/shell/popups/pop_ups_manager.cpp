/*
 * Loads pop-up rules from a remote value, tracks the session number and the minutes of this run,
 * and fires at most one pop-up for each moment reported. Start launches two routines, one for the
 * clock and one that waits for the remote values. DebeSalirPopUp takes the moments: FireIfDue
 * picks and marks a condition, MostrarPopUp opens the window, and SendEvent reports from the
 * pointers that FireIfDue left.
 */
#include "shell/popups/pop_ups_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "services/analytics/firebase_manager.h"
#include "services/rating/rate_window_system.h"
#include "services/remote/remote_values.h"

namespace merivalo {
namespace {

constexpr std::string_view kSessionKey = "sesion";
constexpr float kSpacingSeconds = 30;
constexpr float kTickSeconds = 6;
// 60 / 6 gives 10 ticks, so tick 10 yields exactly 1 minute and tick 25 yields 2.5.
constexpr float kTicksPerMinute = 60 / kTickSeconds;
constexpr float kRemotePollSeconds = 1;
constexpr float kRemoteSettleSeconds = 0.1f;

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

bool MayBeShown(const PopUpRemote& popup) {
  // Rate is the sole pop-up that can pass, and only while the stored value is 0; an unknown id
  // gives none and fails the comparison.
  return popup.ObtIdPopUp() == eIdPopUp::rate &&
         Prefs().GetInt(RateWindowSystem::PP_RateShown) == 0;
}

void LogRules(const PopUpRules& rules) {
  Log(">>>> Datos Cargados {}", rules.listaPopUps.size());
  for (const PopUpRemote& popup : rules.listaPopUps) {
    Log(">>>> PopUp {} condiciones {}", popup.id_popup, popup.condiciones.size());
    for (const CondicionPopUpRemote& condition : popup.condiciones) {
      Log(">>>> condicion momento:{}  sesiones_multiplos:{}", condition.momento,
          FlagText(condition.sesiones_multiplos));
    }
  }
}

}  // namespace

void PopUpsManager::OnCreate() {
  if (!Instance) Instance = this;
}

void PopUpsManager::Start() {
  // Comes before the routines, since CargarDatos ends by testing the rules against this number.
  iSesion = SecurePrefs().AddAndSave(kSessionKey);
  StartRoutine(CountMinutes());
  StartRoutine(CargarDatos());
}

// It counts ticks, since tenths that are added up drift past a whole minute.
Routine PopUpsManager::CountMinutes() {
  for (int ticks = 1;; ++ticks) {
    co_await Seconds(kTickSeconds);
    fTiempoMins = static_cast<float>(ticks) / kTicksPerMinute;
  }
}

Routine PopUpsManager::CargarDatos() {
  Log(">>>> CargarDatos");
  while (!IsRemoteReady()) {
    Log(">>>> wait");
    co_await Seconds(kRemotePollSeconds);
  }
  co_await Seconds(kRemoteSettleSeconds);
  Log(">>>> isRemoteReady_");
  const std::string text = RemoteText(sRemoteConfig);
  Log("sRemote>>>> {} bytes", text.size());
  if (text.empty()) co_return;

  std::optional<PopUpRules> rules = ParsePopUpRules(text);
  if (!rules) {
    LogWarning("The remote value \"{}\" holds no pop-up rules; none is shown", sRemoteConfig);
    co_return;
  }
  // Filled before any condition can fire, so ultimoPopUp and ultimaCondicion, which point into
  // these vectors, stay valid. Replacing or resizing datos later would leave them dangling.
  datos = std::move(*rules);
  LogRules(datos);
  // Has to precede the report of the app start, which would be refused while this is unset.
  datosCargados = true;
  DebeSalirPopUp(eMomento::iniciar_app);
}

bool PopUpsManager::DebeSalirPopUp(eMomento momento) {
  if (!datosCargados) return false;
  if (momento == eMomento::terminar_partida) ++iPartidas_jugadas;
  for (PopUpRemote& popup : datos.listaPopUps) {
    if (FireIfDue(popup, momento)) {
      MostrarPopUp();
      return true;
    }
    Log(">>>> NOOO MostrarPopUp {}", popup.id_popup);
  }
  return false;
}

bool PopUpsManager::FireIfDue(PopUpRemote& popup, eMomento momento) {
  // fUltimoPopUp starts at -100, so the first pop-up never waits; one shown at 50 s holds back the
  // next until 80 s.
  if (fUltimoPopUp + kSpacingSeconds > Time::Now() || !MayBeShown(popup)) return false;
  for (CondicionPopUpRemote& condition : popup.condiciones) {
    if (!condition.Holds(momento, iSesion, fTiempoMins)) continue;
    // Marked so that this condition does not fire again in this run, while others of the same
    // pop-up still may.
    condition.mostrado = true;
    ultimaCondicion = &condition;
    ultimoPopUp = &popup;
    Log(">>>> Se cumple condicion {}", popup.id_popup);
    Log(">>>> CONDICIONES {} {} {}", condition.numero_sesion, condition.tiempo_min,
        FlagText(condition.sesiones_multiplos));
    return true;
  }
  return false;
}

void PopUpsManager::MostrarPopUp() {
  fUltimoPopUp = Time::Now();
  Log(">>>> MostrarPopUp {}", ultimoPopUp->id_popup);
  if (const Ref<RateWindowSystem> vRate = RateWindowSystem::Instance) {
    vRate->mandarEvento = true;
    vRate->OpenRateWindow();
  }
  SendEvent("popup_shown");
}

void PopUpsManager::EnMenu() {
  ++menuVez;
  DebeSalirPopUp(eMomento::volver_menu);
}

void PopUpsManager::EventoUsed() { SendEvent("popup_used"); }

void PopUpsManager::SendEvent(const std::string& name) const {
  // Both pointers are set together in FireIfDue, so this one check covers ultimaCondicion as well.
  if (!ultimoPopUp) return;
  const CondicionPopUpRemote& condition = *ultimaCondicion;
  LogAnalyticsEvent(name, {{"popup_type", ultimoPopUp->id_popup},
                           {"numero_sesion", std::int64_t{condition.numero_sesion}},
                           {"sesiones_multiplos", FlagText(condition.sesiones_multiplos)},
                           {"momento", condition.momento},
                           {"tiempo_mins", double{condition.tiempo_min}},
                           {"partidas_jugadas", std::int64_t{condition.partidas_jugadas}}});
}

}  // namespace merivalo
