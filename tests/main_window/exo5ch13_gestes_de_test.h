// Le banc des exercices du chapitre 13 et les gestes de l'élève sur le prisme
// du quadrillage : cliquer une case de la base (sur le quadrillage du dessus,
// élevé de la hauteur), tirer la poignée bleue jusqu'à une hauteur.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/nombres.h"
#include "page_engine/prisme_grille.h"
#include "platform/simulation.h"
#include "prisme_de_test.h"

// Les cases de..a.
inline TensembleCases CasesDe(int de, int a) { return TensembleCases::Intervalle(de, a); }

class ExerciceGestesCh13 : public ExerciceDeTest {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  const TobjetPrisme& Prisme() const { return *PrismeDe(Figure()); }
  bool EnonceContient(const std::string& t) const { return TexteEnonce().find(t) != std::string::npos; }
  bool SolutionContient(const std::string& t) const { return TexteSolution().find(t) != std::string::npos; }
  void Capturer(const std::string& nom) { EnregistrerCapture(CapturerControle(*f->PageExercice), nom); }
  void CliquerCaseDuPrisme(int n) { CliquerCasePrisme(*f->zoneFigureEnonce, c.zoneFigureEnonce, n); }
  void ChoisirBase(const TensembleCases& cases) { FormerBasePrisme(*f->zoneFigureEnonce, c.zoneFigureEnonce, cases); }
  void TirerHauteur(double h) { TirerPoigneePrisme(*f->zoneFigureEnonce, c.zoneFigureEnonce, h); }
};
