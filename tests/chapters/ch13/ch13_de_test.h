// Le banc des essais du chapitre 13 : celui du chapitre 6 (répondre, jouer une
// série, l'image de la calculatrice), et ce que lisent en plus les volumes :
// le volume des blocs de cubes que montre la figure, la couleur qu'elle peint ;
// et les gestes de l'élève sur le prisme du quadrillage : cliquer une case de
// la base (sur le quadrillage du dessus, élevé de la hauteur), tirer la
// poignée bleue jusqu'à une hauteur.
#pragma once

#include <string>

#include "calculatrice_diagramme_de_test.h"
#include "captures.h"
#include "page_engine/genres.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"
#include "pixels_figure_de_test.h"
#include "prisme_de_test.h"

// Les cases de..a.
inline TensembleCases CasesDe(int de, int a) { return TensembleCases::Intervalle(de, a); }

class ExerciceCh13 : public ExerciceCh06 {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  // Le volume des blocs de solides de la figure, en cubes : un cube (formes 1
  // et 6) compte 1, toute autre forme (demi-hauteur, demi-cubes) une moitié.
  double VolumeDesBlocs() const {
    double v = 0;
    for (int i = 1; i <= Figure()->nbObjets; ++i) {
      const Tobjet* o = Objet(Figure(), i);
      if (!o->blocSolides) continue;
      const TobjetBlocSolides& b = *o->blocSolides;
      const int n = (b.rangMax - b.rangMin + 1) * (b.colonneMax - b.colonneMin + 1) * (b.etageMax - b.etageMin + 1);
      v += n * (b.forme == 1 || b.forme == 6 ? 1 : 0.5);
    }
    return v;
  }
  // Le nombre de blocs de la forme donnée.
  int BlocsDeForme(int forme) const {
    int n = 0;
    for (int i = 1; i <= Figure()->nbObjets; ++i)
      if (const Tobjet* o = Objet(Figure(), i); o->blocSolides && o->blocSolides->forme == forme) ++n;
    return n;
  }
  // La couleur que peint la figure de l'énoncé en (x, y) de la zone.
  TCouleur CouleurEn(double x, double y) const { return CouleurFigureEn(*f->zoneFigureEnonce, Figure(), x, y); }
  // Un trait de cette couleur passe-t-il à un pixel près de (x, y) ?
  bool TraitPres(double x, double y, TCouleur couleur) const {
    return TraitFigurePres(*f->zoneFigureEnonce, Figure(), x, y, couleur);
  }
  void Capturer(const std::string& nom) { EnregistrerCapture(CapturerControle(*f->PageExercice), "exercices/" + nom); }

  const TobjetPrisme& Prisme() const { return *PrismeDe(Figure()); }
  void CliquerCaseDuPrisme(int n) { CliquerCasePrisme(*f->zoneFigureEnonce, c.zoneFigureEnonce, n); }
  void ChoisirBase(const TensembleCases& cases) { FormerBasePrisme(*f->zoneFigureEnonce, c.zoneFigureEnonce, cases); }
  void TirerHauteur(double h) { TirerPoigneePrisme(*f->zoneFigureEnonce, c.zoneFigureEnonce, h); }
};
