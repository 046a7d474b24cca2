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

// Le pixel de la boîte au milieu de la case n du dessus du prisme.
inline std::pair<int, int> PixelCasePrisme(const Tzone* z, const TobjetPrisme& p, int n) {
  const int c = p.nbColonnes, r = p.nbRangees;
  const double a = (n - 1) % c + 0.5, b = (n - 1) / c + 0.5;
  const double x = p.xArriereGauche + a * (p.xArriereDroit - p.xArriereGauche) / c +
                   b * (p.xAvantGauche - p.xArriereGauche) / r;
  const double y = p.yArriereGauche + p.hauteurZone + a * (p.yArriereDroit - p.yArriereGauche) / c +
                   b * (p.yAvantGauche - p.yArriereGauche) / r;
  return {ZoneVersPixelX(z, x), ZoneVersPixelY(z, y)};
}

// Un clic de l'élève sur la case n.
inline void CliquerCasePrisme(const TdonneesCommunes& c, TboiteDessin& boite, int n) {
  const TobjetPrisme* p = PrismeDe(c.zoneFigureEnonce);
  if (!p) return;
  const auto [x, y] = PixelCasePrisme(c.zoneFigureEnonce, *p, n);
  SimulerClic(boite, x, y);
  Tapplication::TraiterMessages();
}

// Les cases cliquées qu'il faut pour que la base soit exactement « cases ».
inline void ChoisirBasePrisme(const TdonneesCommunes& c, TboiteDessin& boite, const TensembleCases& cases) {
  const TobjetPrisme* p = PrismeDe(c.zoneFigureEnonce);
  if (!p) return;
  for (int n = 1; n <= p->nbColonnes * p->nbRangees; ++n)
    if (p->basesChoisies.Contient(n) != cases.Contient(n)) CliquerCasePrisme(c, boite, n);
}

// Les cases de..a.
inline TensembleCases CasesDe(int de, int a) { return TensembleCases::Intervalle(de, a); }

// La poignée tirée jusqu'au pixel qui donne la hauteur h (au dixième).
inline void TirerHauteurPrisme(const TdonneesCommunes& c, TboiteDessin& boite, double h) {
  const Tzone* z = c.zoneFigureEnonce;
  const TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  const int y0 = ZoneVersPixelY(z, p->yArriereDroit + h * p->rapportHauteur);
  int y = y0;
  for (int d : {0, -1, 1, -2, 2})
    if (Egal(HauteurSousPoint(*p, PixelVersZoneY(z, y0 + d)), h)) {
      y = y0 + d;
      break;
    }
  SimulerSourisBas(boite, p->xPoignee, p->yPoignee);
  SimulerSourisDeplace(boite, p->xPoignee, (p->yPoignee + y) / 2, ssGauche);
  SimulerSourisDeplace(boite, p->xPoignee, y, ssGauche);
  SimulerSourisHaut(boite, p->xPoignee, y);
  Tapplication::TraiterMessages();
}

class ExerciceCh13 : public ExerciceDeTest {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  const TobjetPrisme& Prisme() const { return *PrismeDe(Figure()); }
  bool EnonceContient(const std::string& t) const { return TexteEnonce().find(t) != std::string::npos; }
  bool SolutionContient(const std::string& t) const { return TexteSolution().find(t) != std::string::npos; }
  void Capturer(const std::string& nom) { EnregistrerCapture(CapturerControle(*f->PageExercice), nom); }
  void CliquerCaseDuPrisme(int n) { CliquerCasePrisme(c, *f->zoneFigureEnonce, n); }
  void ChoisirBase(const TensembleCases& cases) { ChoisirBasePrisme(c, *f->zoneFigureEnonce, cases); }
  void TirerHauteur(double h) { TirerHauteurPrisme(c, *f->zoneFigureEnonce, h); }
};
