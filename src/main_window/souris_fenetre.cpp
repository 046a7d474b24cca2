// Gestionnaires de souris des boîtes de dessin de la fiche. La zone est relue
// dans l'enregistrement partagé à chaque événement : rien tant qu'elle
// n'existe pas (avant le premier affichage, après la fermeture).
#include "main_window/souris_fenetre.h"

#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/navigation.h"
#include "exercise_engine/panneau_outils.h"
#include "exercise_engine/vie_question.h"
#include "main_window/fenetre_principale.h"
#include "main_window/figuranimes.h"
#include "main_window/info.h"
#include "page_engine/liens.h"
#include "page_engine/souris.h"

namespace {

bool ReponseFausseEnAttente() {
  return donneesCommunes->BoutonReessayer && donneesCommunes->BoutonReessayer->Visible();
}

// La figure de l'énoncé ignore la souris tant qu'une réponse fausse attend
// « Modifier ».
bool FigureEnonceOuverte() { return donneesCommunes && donneesCommunes->zoneFigureEnonce && !ReponseFausseEnAttente(); }

void SourisFigureEnonce(int x, int y, int action) {
  if (!FigureEnonceOuverte()) return;
  TdonneesCommunes& c = *donneesCommunes;
  SourisZone(c.zoneFigureEnonce, x, y, action);
  // Un instrument saisi devient l'instrument actif du panneau, sauf quand
  // l'exercice impose les instruments.
  if (action != sourisBas) return;
  const int selection = c.zoneFigureEnonce->selection;
  if (selection < 0 && !c.outilsImposes && c.outilActif != -selection) {
    c.outilActif = -selection;
    if (c.PanelOutilsDessin) c.PanelOutilsDessin->Repeindre();
  }
}

void SourisFigureFiguranime(int x, int y, int action) {
  if (donneesCommunes && donneesCommunes->zoneFigureFiguranime)
    SourisZone(donneesCommunes->zoneFigureFiguranime, x, y, action);
}

// Les trois gestionnaires d'une boîte ; un double clic arrive comme un appui.
template <class F>
void Brancher(TboiteDessin& boite, F souris) {
  boite.SurSourisBas = [souris](TboutonSouris, TetatTouches, int x, int y) { souris(x, y, sourisBas); };
  boite.SurSourisHaut = [souris](TboutonSouris, TetatTouches, int x, int y) { souris(x, y, sourisHaut); };
  boite.SurSourisDeplace = [souris](TetatTouches, int x, int y) { souris(x, y, sourisDeplace); };
}

// ---------------------------------------------------------------- zones de texte

// Ce que fait le relâchement dans une zone de texte.
enum TrelachementTexte {
  relachementAucun,  // l'énoncé n'a pas de gestionnaire de relâchement
  relachementNote,   // noter l'action (et la passer à la page de Figuranime)
  relachementZone    // le cours : la zone reçoit le relâchement, rien n'est noté
};

// Une zone de texte : sa zone, et les trois différences entre les quatre.
struct TsourisTexte {
  Tzone* TdonneesCommunes::*zone;
  bool enonce;      // la fenêtre d'information fermée, le clic s'arrête là ; sinon, les cases
  bool figuranime;  // la page de Figuranime prend la souris d'abord
  TrelachementTexte relachement;
};

constexpr TsourisTexte sourisEnonce{&TdonneesCommunes::zoneTexteEnonce, true, false, relachementAucun};
constexpr TsourisTexte sourisCours{&TdonneesCommunes::zoneTexteCours, false, false, relachementZone};
constexpr TsourisTexte sourisSolution{&TdonneesCommunes::zoneTexteSolution, false, false, relachementNote};
constexpr TsourisTexte sourisTexteFiguranime{&TdonneesCommunes::zoneTexteFiguranime, false, true, relachementNote};

void NoterSouris(int x, int y, int action) {
  TdonneesCommunes& c = *donneesCommunes;
  c.sourisX = x;
  c.sourisY = y;
  c.sourisAction = action;
}

// La page du lien sous le point (0 sans lien), gardée dans pageDemandee.
int TesterLien(const Tzone& zone, int x, int y) {
  return donneesCommunes->pageDemandee = LienSousPoint(zone.liens, x, y);
}

void TexteBas(const TsourisTexte& t, int x, int y) {
  if (!donneesCommunes || !(donneesCommunes->*t.zone)) return;
  const Tzone& zone = *(donneesCommunes->*t.zone);
  NoterSouris(x, y, sourisBas);
  if (infoAffichee) {
    FermerInfo();
    if (t.enonce) return;
  }
  if (t.figuranime && SourisTexteFiguranime()) return;
  if (TesterLien(zone, x, y) > 0)
    AllerALaPage();
  else if (t.enonce && !ReponseFausseEnAttente())
    ClicCases();
}

void TexteDeplace(const TsourisTexte& t, TboiteDessin& boite, int x, int y) {
  if (!donneesCommunes || !(donneesCommunes->*t.zone)) return;
  const Tzone& zone = *(donneesCommunes->*t.zone);
  NoterSouris(x, y, sourisDeplace);
  if (t.figuranime && SourisTexteFiguranime()) return;
  boite.DefinirCurseur(TesterLien(zone, x, y) > 0 ? crMain : crDefaut);
}

void TexteHaut(const TsourisTexte& t, int x, int y) {
  if (!donneesCommunes || !(donneesCommunes->*t.zone)) return;
  if (t.relachement == relachementZone) {
    SourisZone(donneesCommunes->*t.zone, x, y, sourisHaut);
    return;
  }
  NoterSouris(x, y, sourisHaut);
  if (t.figuranime) SourisTexteFiguranime();
}

void BrancherTexte(TboiteDessin& boite, const TsourisTexte& t) {
  boite.SurSourisBas = [&t](TboutonSouris, TetatTouches, int x, int y) { TexteBas(t, x, y); };
  boite.SurSourisDeplace = [&t, &boite](TetatTouches, int x, int y) { TexteDeplace(t, boite, x, y); };
  if (t.relachement != relachementAucun)
    boite.SurSourisHaut = [&t](TboutonSouris, TetatTouches, int x, int y) { TexteHaut(t, x, y); };
}

}  // namespace

void BrancherSourisFigures(TfenetrePrincipale& fenetre) {
  Brancher(*fenetre.zoneFigureEnonce, SourisFigureEnonce);
  Brancher(*fenetre.ZoneFigureFiguranime, SourisFigureFiguranime);
}

void BrancherSourisTextes(TfenetrePrincipale& fenetre) {
  BrancherTexte(*fenetre.zoneTexteEnonce, sourisEnonce);
  BrancherTexte(*fenetre.ZoneTexteCours, sourisCours);
  BrancherTexte(*fenetre.ZoneTexteSolution, sourisSolution);
  BrancherTexte(*fenetre.ZoneTexteFiguranime, sourisTexteFiguranime);
  // Le panneau des outils : appui (1) et déplacement (0).
  TboiteDessin& outils = *fenetre.ZoneOutilsDessin;
  outils.SurSourisBas = [](TboutonSouris, TetatTouches, int x, int y) {
    if (donneesCommunes) SourisPanneauOutils(*donneesCommunes, x, y, 1);
  };
  outils.SurSourisDeplace = [](TetatTouches, int x, int y) {
    if (donneesCommunes) SourisPanneauOutils(*donneesCommunes, x, y, 0);
  };
}
