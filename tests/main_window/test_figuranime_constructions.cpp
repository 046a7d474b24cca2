// Les constructions pas à pas dans la vraie fiche : boutons Suite et Retour,
// chaque page parcourue jusqu'au bout puis ramenée au début, les états que
// montrent les étapes et les points que l'élève tire à la dernière.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "captures.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_figuranime.h"
#include "main_window/figuranimes.h"
#include "main_window/figuranimes_pages.h"
#include "page_engine/objets.h"
#include "page_engine/pages.h"
#include "platform/application.h"
#include "platform/simulation.h"
#include "page_engine/zone.h"

namespace {

// What one step-by-step page must show when opened. The chapter is stored as an offset: the label
// is compared with text 501 + chapitre, so 10 means text 511 and 8 means text 509.
struct Tattendu {
  int page;
  int nbEtapes;
  int chapitre;
};

// Both table-driven tests walk this list, so a page added here gets its gesture names and its full
// there-and-back run checked. 1514 is absent because it opens as "Page à faire", with no steps.
const Tattendu constructions[] = {
    {1510, 6, 10}, {1511, 5, 10}, {1512, 6, 10}, {1513, 4, 10}, {1515, 6, 8},
    {1516, 4, 8},  {1517, 5, 10}, {1518, 4, 8},  {1519, 4, 8},
};

// Ce qu'on voit d'un objet et ce qu'on en fait.
using Tetat = std::tuple<std::string, bool, bool, TCouleur, double, double>;
// Snapshot in object order, compared with == on the coordinates: going back a step must restore
// each x and y exactly, not nearly. Other attributes such as label or thickness are not captured,
// so a change in them would go unnoticed here.
std::vector<Tetat> Etat(const Tzone* z) {
  std::vector<Tetat> r;
  // Objects are numbered from 1 to nbObjets inclusive; index 0 is what IndiceObjet gives for an
  // unknown name.
  for (int i = 1; i <= z->nbObjets; ++i) {
    const Tobjet& o = *Objet(z, i);
    r.emplace_back(o.nom.str(), o.visible, o.deplacable, o.couleur, o.x, o.y);
  }
  return r;
}

class Constructions : public FicheFiguranime {
 protected:
  // At most one of the two loops runs. The target must lie between 1 and the page's step count:
  // the step buttons' functions stop at both ends, so a target outside would loop forever.
  void AllerA(int etape) {
    while (donneesCommunes->etapeFiguranime < etape) EtapeSuivante();
    while (donneesCommunes->etapeFiguranime > etape) EtapePrecedente();
  }
  // An object that cannot be found counts as not visible. EXPECT_FALSE on this result therefore
  // also holds for a misspelled name; only EXPECT_TRUE proves that the object exists.
  static bool Vu(const Tzone* z, const std::string& nom) {
    const Tobjet* o = Objet(z, IndiceObjet(z, nom));
    return o && o->visible;
  }
  // Same convention as Vu: a name absent from the zone reads as not draggable.
  static bool Mobile(const Tzone* z, const std::string& nom) {
    const Tobjet* o = Objet(z, IndiceObjet(z, nom));
    return o && o->deplacable;
  }
};

// Chaque nom que nomment les tables désigne un objet de sa zone.
TEST_F(Constructions, LesTablesNeNommentQueDesObjetsDeLaPage) {
  for (const Tattendu& a : constructions) {
    Ouvrir(a.page);
    const TpageFiguranime* page = PageDeFiguranime(a.page);
    ASSERT_NE(page, nullptr);
    for (int e = 0; e < page->nbEtapes; ++e) {
      // Each step carries two gesture strings, one for each zone, and a name is looked up only in
      // the zone its string belongs to.
      for (auto [zone, gestes] : {std::pair{Texte(), page->etapes[e].texte}, {Figure(), page->etapes[e].figure}}) {
        std::string_view reste(gestes);
        while (!reste.empty()) {
          // Words are separated by spaces. With no space left, find gives npos and min brings it
          // back to the length, so the last word is taken whole and the loop then ends on an empty
          // remainder.
          const auto fin = std::min(reste.find(' '), reste.size());
          std::string_view g = reste.substr(0, fin);
          reste.remove_prefix(std::min(fin + 1, reste.size()));
          // Two spaces in a row, or a leading one, produce an empty word; it must be skipped
          // before g[0] is read.
          if (g.empty()) continue;
          // Strips what surrounds the name: "+K1" gives "K1", and a word shaped like "p:K1=v"
          // loses "p:" here and "=v" below. Without a colon, npos + 1 wraps to 0 and nothing is
          // removed.
          if (g[0] == '+' || g[0] == '-') g.remove_prefix(1);
          else g.remove_prefix(g.find(':') + 1);
          // With no "=", find returns npos and substr keeps the whole word.
          g = g.substr(0, g.find('='));
          EXPECT_NE(IndiceObjet(zone, std::string(g)), 0) << a.page << " étape " << e + 1 << " : " << g;
        }
      }
    }
  }
}

TEST_F(Constructions, SuiteEtRetourParcourentLesEtapes) {
  for (const Tattendu& a : constructions) {
    SCOPED_TRACE(a.page);
    Ouvrir(a.page);
    TdonneesCommunes& c = *donneesCommunes;
    EXPECT_EQ(c.nbEtapesFiguranime, a.nbEtapes);
    EXPECT_EQ(f->LabelChapitreFiguranime->Texte(), TexteParNumero(501 + a.chapitre));
    EXPECT_EQ(f->ArbreChoixFiguranime->Selection(), f->ArbreChoixFiguranime->Noeud(a.page - 1500));
    // ASSERT leaves the whole test, so a failure here also skips the pages that follow in the
    // table.
    ASSERT_TRUE(f->BoutonAvancer->Visible());
    ASSERT_TRUE(f->BoutonReculer->Visible());
    EXPECT_EQ(f->BoutonAvancer->Gauche(), 680);
    EXPECT_EQ(f->BoutonAvancer->Haut(), 150);
    EXPECT_EQ(f->BoutonReculer->Gauche(), 583);
    EXPECT_EQ(f->BoutonReculer->Haut(), 150);
    EXPECT_TRUE(f->ZoneFigureFiguranime->Visible());
    EXPECT_EQ(f->ZoneFigureFiguranime->Gauche(), 340);
    EXPECT_EQ(f->ZoneFigureFiguranime->Haut(), 193);
    EXPECT_EQ(f->ZoneFigureFiguranime->Largeur(), 420);
    EXPECT_EQ(f->ZoneFigureFiguranime->Hauteur(), 270);
    // La ligne d'invitation seule sous l'énoncé.
    EXPECT_TRUE(Vu(Texte(), "texte1"));
    EXPECT_FALSE(Vu(Texte(), "texte2"));
    // À l'aller, l'état de chaque étape ; au retour, le même.
    std::vector<std::vector<Tetat>> aller;
    // No end condition in the header: the exit is in the middle, after the last step is recorded
    // but before another advance. aller thus holds exactly nbEtapes states, with step e at index e
    // - 1.
    for (int e = 1;; ++e) {
      ASSERT_EQ(c.etapeFiguranime, e);
      EXPECT_EQ(f->BoutonReculer->Actif(), e > 1);
      EXPECT_EQ(f->BoutonAvancer->Actif(), e < a.nbEtapes);
      auto etat = Etat(Texte());
      auto figure = Etat(Figure());
      // Text and figure objects are joined into one state, so a single comparison covers both
      // zones.
      etat.insert(etat.end(), figure.begin(), figure.end());
      aller.push_back(etat);
      if (e == a.nbEtapes) break;
      EtapeSuivante();
    }
    EtapeSuivante();  // jamais au-delà de la dernière
    EXPECT_EQ(c.etapeFiguranime, a.nbEtapes);
    for (int e = a.nbEtapes - 1; e >= 1; --e) {
      EtapePrecedente();
      ASSERT_EQ(c.etapeFiguranime, e);
      auto etat = Etat(Texte());
      auto figure = Etat(Figure());
      etat.insert(etat.end(), figure.begin(), figure.end());
      // The state reached by going back must equal the one recorded on the way forward, whatever
      // the later steps showed, hid, recoloured or moved.
      EXPECT_EQ(etat, aller[size_t(e - 1)]) << "retour à l'étape " << e;
    }
    EtapePrecedente();  // jamais avant la première
    EXPECT_EQ(c.etapeFiguranime, 1);
    EXPECT_FALSE(f->BoutonReculer->Actif());
  }
}

TEST_F(Constructions, CoteEtDeuxAngles) {
  Ouvrir(1510);
  Tzone* z = Figure();
  for (const char* nom : {"A", "B", "[AB]", "K", "C", "K1"}) EXPECT_FALSE(Vu(z, nom)) << nom;
  EXPECT_TRUE(Vu(Texte(), "texte14"));
  AllerA(6);
  Capturer("figuranime_1510_fin");
  for (const char* nom : {"[AC]", "[BC]", "K1", "C", "xA", "xB"}) EXPECT_TRUE(Vu(z, nom)) << nom;
  EXPECT_FALSE(Vu(z, "[AB1)"));
  EXPECT_TRUE(Vu(Texte(), "cadreSt7"));
  EXPECT_TRUE(Vu(Texte(), "texte15"));
  EXPECT_TRUE(Mobile(z, "K1"));
  EXPECT_NEAR(MesurerAngle(z, "K1", "B", "A"), 43, 1e-6);
  // Le point bleu tourne autour de B : à 119°, les deux angles font 180° et C n'existe plus.
  PlacerPoint(z, "K1", -119, 0);
  // For K1, which is bound to a circle around B, the first value given to PlacerPoint acts as a
  // signed angle in degrees, not an abscissa: -119 is measured as an unsigned 119.
  EXPECT_NEAR(MesurerAngle(z, "K1", "B", "A"), 119, 1e-6);
  // The angle at A is 61°, and 61 + 119 = 180: the two rays are parallel, so C has no position and
  // the segment that depends on it is undefined too.
  EXPECT_TRUE(ObjetIndefini(z, "C"));
  EXPECT_TRUE(ObjetIndefini(z, "[AC]"));
  // Retour : K1 remis à 43°, caché, C de nouveau défini ; B fixe, à sa place.
  PlacerPoint(z, "B", 4, -2);
  // B was just moved to (4, -2) on purpose: finding it at (3, -3) afterwards proves that going
  // back puts it there, not merely that nothing had moved it.
  EtapePrecedente();
  EXPECT_NEAR(MesurerAngle(z, "K1", "B", "A"), 43, 1e-6);
  EXPECT_FALSE(Vu(z, "K1"));
  EXPECT_FALSE(ObjetIndefini(z, "C"));
  EXPECT_FALSE(Mobile(z, "B"));
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "B"), 3);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(z, "B"), -3);
}

TEST_F(Constructions, DeuxCotesEtUnAngle) {
  Ouvrir(1511);
  AllerA(5);
  Tzone* z = Figure();
  for (const char* nom : {"A", "B", "C", "K", "K0", "[AB]", "[AC]", "[BC]", "xA", "mA"})
    EXPECT_TRUE(Vu(z, nom)) << nom;
  EXPECT_FALSE(Vu(z, "[AC)"));
  EXPECT_FALSE(Vu(z, "C0"));
  // Checks the given data of the construction: AC = 5 and an angle of 51° at A, the vertex being
  // the middle name passed to MesurerAngle.
  EXPECT_NEAR(DistancePoints(z, "A", "C"), 5, 1e-9);
  EXPECT_NEAR(MesurerAngle(z, "B", "A", "C"), 51, 1e-9);
  EXPECT_TRUE(Vu(Texte(), "texte5"));
  EXPECT_FALSE(Vu(Texte(), "texte6"));
  EXPECT_FALSE(f->BoutonAvancer->Actif());
  Capturer("figuranime_1511_fin");
}

TEST_F(Constructions, TroisCotes) {
  Ouvrir(1512);
  Tzone* z = Figure();
  // This page uses its own scale: the 270 pixel height covers 7 units, about 38.6 pixels each,
  // whereas the illustration pages divide the smaller side by 10.
  EXPECT_DOUBLE_EQ(z->echelle, 270 / 7.0);
  AllerA(6);
  EXPECT_TRUE(Mobile(z, "B"));
  EXPECT_EQ(Objet(z, IndiceObjet(z, "B"))->couleur, clBleu);
  EXPECT_TRUE(Vu(z, "K2"));
  EXPECT_NEAR(DistancePoints(z, "A", "C"), 5, 1e-9);
  EXPECT_NEAR(DistancePoints(z, "B", "C"), 3, 1e-9);
  Capturer("figuranime_1512_fin");
  // B glisse sur l'horizontale, par pas de 0,1 : AB = 4 puis 1,5 (plus de triangle).
  Tirer("B", int(std::lround(-2 * z->echelle)), 25);
  // The drag is -77 pixels, or -1.996 units, which the 0.1 step rounds to -2: B goes from 2 to 0
  // exactly. The 25 vertical pixels must have no effect on its ordinate.
  EXPECT_NEAR(AbscisseObjet(z, "B"), 0, 1e-9);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(z, "B"), -2);
  EXPECT_FALSE(ObjetIndefini(z, "C"));
  // -96 pixels is about -2.49 units, rounded to -2.5, hence AB = 1.5. With AC = 5 and BC = 3, a
  // triangle needs AB between 2 and 8, so C vanishes here but existed at AB = 4.
  Tirer("B", int(std::lround(-2.5 * z->echelle)), 0);
  EXPECT_NEAR(DistancePoints(z, "A", "B"), 1.5, 1e-9);
  EXPECT_TRUE(ObjetIndefini(z, "C"));
  // Retour à l'étape 5 : B revient en (2, -2), noir et fixe.
  EtapePrecedente();
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "B"), 2);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(z, "B"), -2);
  EXPECT_FALSE(Mobile(z, "B"));
  EXPECT_EQ(Objet(z, IndiceObjet(z, "B"))->couleur, clNoir);
  EXPECT_TRUE(Vu(z, "C"));
  EXPECT_FALSE(ObjetIndefini(z, "C"));
  EXPECT_FALSE(Vu(z, "[AC]"));
  EXPECT_FALSE(Vu(z, "K2"));
}

TEST_F(Constructions, CercleCirconscrit) {
  Ouvrir(1513);
  Tzone* z = Figure();
  for (const char* nom : {"A", "B", "C"}) EXPECT_FALSE(Mobile(z, nom));
  AllerA(4);
  EXPECT_TRUE(Vu(z, "C1"));
  for (const char* nom : {"A", "B", "C"}) {
    EXPECT_TRUE(Mobile(z, nom)) << nom;
    EXPECT_EQ(Objet(z, IndiceObjet(z, nom))->couleur, clBleu);
  }
  EXPECT_NEAR(DistancePoints(z, "O", "B"), DistancePoints(z, "O", "A"), 1e-9);
  Capturer("figuranime_1513_fin");
  // Trois sommets alignés : plus de cercle.
  PlacerPoint(z, "B", 1, -1);
  PlacerPoint(z, "C", 5, -1);
  // A stays at (-3, -1), so all three vertices have ordinate -1. Their perpendicular bisectors are
  // parallel, and the circle is undefined along with its centre.
  EXPECT_TRUE(ObjetIndefini(z, "O"));
  EXPECT_TRUE(ObjetIndefini(z, "C1"));
  // Retour : les sommets fixes, noirs, à leur place de départ ; le cercle caché.
  EtapePrecedente();
  // These are the starting places, to which B and C must return after being moved onto the line.
  const std::tuple<const char*, double, double> departs[] = {{"A", -3, -1}, {"B", 0, -3}, {"C", 5, 0}};
  for (auto [nom, x, y] : departs) {
    EXPECT_FALSE(Mobile(z, nom)) << nom;
    EXPECT_EQ(Objet(z, IndiceObjet(z, nom))->couleur, clNoir) << nom;
    EXPECT_DOUBLE_EQ(AbscisseObjet(z, nom), x) << nom;
    EXPECT_DOUBLE_EQ(OrdonneeObjet(z, nom), y) << nom;
  }
  EXPECT_FALSE(ObjetIndefini(z, "O"));
  EXPECT_FALSE(Vu(z, "C1"));
}

// ---------------------------------------------------------------- au compas

// Les quatre côtés du polygone « losa » ont la même longueur.
void AttendreLosange(const Tzone* z, const char* a, const char* b, const char* c, const char* d) {
  // The four names must be given in order around the outline, since only consecutive pairs are
  // measured. The minimum length rejects a rhombus collapsed to a point, whose four sides would be
  // equal at 0.
  const double l = DistancePoints(z, a, b);
  EXPECT_GT(l, 0.1);
  EXPECT_NEAR(DistancePoints(z, b, c), l, 1e-9);
  EXPECT_NEAR(DistancePoints(z, c, d), l, 1e-9);
  EXPECT_NEAR(DistancePoints(z, d, a), l, 1e-9);
  const Tobjet* losa = Objet(z, IndiceObjet(z, "losa"));
  // ASSERT in a helper leaves only the helper: the calling test carries on after the failure.
  ASSERT_NE(losa, nullptr);
  EXPECT_TRUE(losa->visible);
}

TEST_F(Constructions, ParalleleAvecUnLosange) {
  Ouvrir(1515);
  Tzone* z = Figure();
  EXPECT_FALSE(Mobile(z, "A"));
  AllerA(6);
  EXPECT_TRUE(Mobile(z, "A"));
  EXPECT_EQ(Objet(z, IndiceObjet(z, "A"))->couleur, clBleu);
  for (const char* nom : {"B", "C", "(AM)", "(FG)", "a1", "a2", "a3", "a4"}) EXPECT_TRUE(Vu(z, nom)) << nom;
  Capturer("figuranime_1515_fin");
  // A tiré : (AM) reste parallèle à (FG), AFGM reste un losange.
  Tirer("A", 40, -25);
  // A follows the mouse to the pixel here, with no rounding to 0.1 as for B on page 1512: the
  // expected shift is exactly 40 pixels converted by the scale.
  EXPECT_NEAR(AbscisseObjet(z, "A"), -1 + 40 / z->echelle, 1e-9);
  EXPECT_TRUE(DroitesParalleles(z, "A", "M", "F", "G"));
  AttendreLosange(z, "A", "F", "G", "M");
  Tirer("C", 0, 50);
  EXPECT_TRUE(DroitesParalleles(z, "A", "M", "F", "G"));
  AttendreLosange(z, "A", "F", "G", "M");
  // Retour : tout revient au départ, A fixe et noir.
  EtapePrecedente();
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "A"), -1);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(z, "A"), 2);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(z, "C"), -2);
  EXPECT_FALSE(Mobile(z, "A"));
  EXPECT_EQ(Objet(z, IndiceObjet(z, "A"))->couleur, clNoir);
  EXPECT_FALSE(Vu(z, "losa"));
  EXPECT_FALSE(Vu(z, "B"));
}

TEST_F(Constructions, SymetriqueAvecUnLosange) {
  Ouvrir(1516);
  Tzone* z = Figure();
  AllerA(4);
  Capturer("figuranime_1516_fin");
  Tirer("A", -30, 20);
  Tirer("B", 20, 30);
  // Pixels count downwards and zone ordinates upwards, so a drag of +30 pixels lowers B.
  EXPECT_NEAR(OrdonneeObjet(z, "B"), -1 - 30 / z->echelle, 1e-9);
  // M est le symétrique de A par rapport à (EF) : (AM) perpendiculaire, milieu sur (EF).
  const double ux = AbscisseObjet(z, "F") - AbscisseObjet(z, "E"), uy = OrdonneeObjet(z, "F") - OrdonneeObjet(z, "E");
  const double vx = AbscisseObjet(z, "M") - AbscisseObjet(z, "A"), vy = OrdonneeObjet(z, "M") - OrdonneeObjet(z, "A");
  // Without this minimum, M lying on A would give a zero vector and the dot product below would
  // pass for nothing.
  EXPECT_GT(std::hypot(vx, vy), 0.1);
  // A zero dot product makes (AM) perpendicular to (EF). As H lies on (EF) at equal distance from
  // A and M, (EF) is then the perpendicular bisector of [AM], which is the definition of the
  // reflection.
  EXPECT_NEAR(ux * vx + uy * vy, 0, 1e-9);
  EXPECT_NEAR(EcartPointDroite(z, "H", "E", "F"), 0, 1e-9);
  EXPECT_NEAR(DistancePoints(z, "A", "H"), DistancePoints(z, "H", "M"), 1e-9);
  AttendreLosange(z, "A", "F", "M", "E");
}

TEST_F(Constructions, MediatriceEtMilieuSansPointMobile) {
  Ouvrir(1517);
  Tzone* z = Figure();
  // Scans the figure's objects rather than a list of names, so a point made draggable by mistake
  // at one of the steps is caught and named.
  auto rienDeMobile = [&] {
    for (int i = 1; i <= z->nbObjets; ++i) EXPECT_FALSE(Objet(z, i)->deplacable) << Objet(z, i)->nom.str();
  };
  rienDeMobile();
  // Four clicks lead from step 1 to step 5, the last one; the button must be active before each of
  // them and inactive after the loop.
  for (int clic = 1; clic <= 4; ++clic) {
    EXPECT_TRUE(f->BoutonAvancer->Actif()) << clic;
    EtapeSuivante();
    rienDeMobile();
  }
  EXPECT_FALSE(f->BoutonAvancer->Actif());
  for (const char* nom : {"med", "m3", "a3", "a4", "[m4_4m4_7]", "[m4_5m4_6]", "[m5_4m5_7]", "[m5_5m5_6]"})
    EXPECT_TRUE(Vu(z, nom)) << nom;
  // Auxiliary lines must be hidden again by the last step, leaving the finished drawing.
  for (const char* nom : {"[AM2]", "[BN2]", "[m1_4m1_7]", "[m2_5m2_6]"}) EXPECT_FALSE(Vu(z, nom)) << nom;
  EXPECT_TRUE(Vu(Texte(), "texte7"));
  // Les arcs se coupent sur la médiatrice.
  EXPECT_NEAR(DistancePoints(z, "A", "M2"), DistancePoints(z, "B", "N2"), 1e-9);
  Capturer("figuranime_1517_fin");
}

TEST_F(Constructions, MediatriceAvecUnLosange) {
  Ouvrir(1518);
  Tzone* z = Figure();
  AllerA(4);
  EXPECT_TRUE(Mobile(z, "A"));
  EXPECT_TRUE(Mobile(z, "B"));
  Capturer("figuranime_1518_fin");
  Tirer("A", -50, -10);
  EXPECT_NEAR(AbscisseObjet(z, "A"), 2 - 50 / z->echelle, 1e-9);
  // C and D are each equidistant from A and B, so (CD) is still the perpendicular bisector of [AB]
  // after A has moved.
  EXPECT_NEAR(DistancePoints(z, "C", "A"), DistancePoints(z, "C", "B"), 1e-9);
  EXPECT_NEAR(DistancePoints(z, "D", "A"), DistancePoints(z, "D", "B"), 1e-9);
  AttendreLosange(z, "A", "C", "B", "D");
  EtapePrecedente();
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "A"), 2);
  EXPECT_FALSE(Mobile(z, "A"));
  EXPECT_EQ(Objet(z, IndiceObjet(z, "B"))->couleur, clNoir);
}

TEST_F(Constructions, BissectriceAvecUnLosange) {
  Ouvrir(1519);
  Tzone* z = Figure();
  AllerA(3);
  for (const char* nom : {"A", "B", "C"}) EXPECT_FALSE(Vu(z, nom)) << nom;  // cachés : rien à tirer
  EtapeSuivante();
  for (const char* nom : {"A", "B", "C"}) EXPECT_TRUE(Vu(z, nom) && Mobile(z, nom)) << nom;
  Capturer("figuranime_1519_fin");
  Tirer("C", 60, 10);
  EXPECT_NEAR(AbscisseObjet(z, "C"), -1 + 60 / z->echelle, 1e-9);
  // Equal angles on both sides of (AD) show that it still bisects the angle at A once C has moved.
  EXPECT_NEAR(MesurerAngle(z, "B", "A", "D"), MesurerAngle(z, "D", "A", "C"), 1e-9);
  EXPECT_NEAR(DistancePoints(z, "A", "M"), 5, 1e-9);  // l'ouverture du compas
  AttendreLosange(z, "A", "M", "D", "N");
  EtapePrecedente();
  // Going back to step 3 both restores C's abscissa and hides it, as it was before the last step.
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "C"), -1);
  EXPECT_FALSE(Vu(z, "C"));
}

}  // namespace
