// La fenêtre d'information : sa surface, ses événements, sa peinture.
#include "main_window/infobj.h"

#include "exercise_engine/donnees_communes.h"
#include "main_window/info.h"
#include "main_window/info_textes.h"
#include "page_engine/primitives.h"

TInfoObj* InfoObj = nullptr;

TInfoObj::TInfoObj() : Tfenetre("InfoObj", true) {
  Surface = new TboiteDessin(this, "SurfaceInfo");
  Surface->DefinirAlignement(alClient);
  Surface->SurPeinture = [this] { FormPaint(); };
  // Le clic : l'appui puis le relâchement dans la fenêtre.
  Surface->SurSourisHaut = [this](TboutonSouris, TetatTouches, int, int) { FormClick(); };
  SurDesactivation = [this] { FormDeactivate(); };
}

void TInfoObj::FormClick() { DemanderFermetureInfo(); }

void TInfoObj::FormDeactivate() { DemanderFermetureInfo(); }

void TInfoObj::FormPaint() {
  DessinerContenu();
  // Un relief de deux pixels : sombre en bas et à droite, clair en haut et à gauche.
  Tcanevas& c = Surface->Canevas();
  const int l = LargeurClient(), h = HauteurClient();
  constexpr TCouleur argent{0xC0C0C0};
  TracerSegment(c, clNoir, styleTraitPlein, 0, h - 1, l, h - 1, 2);
  TracerSegment(c, clNoir, styleTraitPlein, l - 1, 0, l - 1, h, 2);
  TracerSegment(c, argent, styleTraitPlein, 0, 0, l, 0, 2);
  TracerSegment(c, argent, styleTraitPlein, 0, 0, 0, h, 2);
}

void TInfoObj::AjusterTaille() { TaillerInfoNumero(numeroInfo); }

void TInfoObj::DessinerContenu() { DessinerInfo(Surface->Canevas(), numeroInfo); }
