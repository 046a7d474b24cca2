// Le panneau des outils de tracé sur la vraie fiche, avec de vrais événements :
// dans chaque exercice qui le montre, il ne cache rien de ce que l'élève doit
// lire ou atteindre (lignes de l'énoncé, figure, points libres, instruments au
// repos, boutons et explications de la solution), et sa première image est
// celle des emplacements de l'exercice ouvert.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "balayage.h"
#include "exercice_de_test.h"
#include "page_engine/peinture.h"
#include "page_engine/souris.h"
#include "platform/canevas.h"
#include "platform/image.h"
#include "platform/simulation.h"

namespace {

Trect Ecran(const Tcontrole& c) {
  const Tpoint p = c.VersEcran({0, 0});
  return {p.x, p.y, p.x + c.Largeur(), p.y + c.Hauteur()};
}

bool SeCroisent(const Trect& a, const Trect& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

// Le centre des boutons du panneau, en pixels de sa boîte.
Tpoint CentreGenre(int genre) {
  if (genre == typeOutilRange) return {268, 89};
  return {52 * ((genre - 1) % 4) + 37, 52 * ((genre - 1) / 4) + 37};
}
Tpoint CentreEmplacement(int k) { return {354, 36 * k - 10}; }

// Ce que montre une capture du panneau : le bouton de genre encadré de bleu
// (-1 : aucun, -2 : plusieurs) et la couleur du fond du cadre des genres.
struct TimagePanneau {
  int genreEncadre = -1;
  TCouleur fond = clNoir;
};

TimagePanneau LireImagePanneau(const Timage& image) {
  constexpr TCouleur bleu{0xFF0000};
  TimagePanneau r;
  for (int genre = typeOutilRange; genre <= typeOutilRapporteur; ++genre) {
    const Tpoint p = CentreGenre(genre);
    // Le cadre bleu de 3 pixels, 25 pixels autour du centre, sur le côté gauche.
    if (image.Pixel(p.x - 24, p.y) != bleu) continue;
    r.genreEncadre = r.genreEncadre == -1 ? genre : -2;
  }
  r.fond = image.Pixel(320, 100);  // dans le cadre des genres, à droite de « Rangé »
  return r;
}

class PanneauOutilsPlace : public Balayeur {
 protected:
  bool PanneauMontre() const { return f->PanelOutilsDessin->VisibleALEcran(); }
  Trect Panneau() const { return Ecran(*f->PanelOutilsDessin); }

  // Les objets d'une zone de texte dont l'encre tombe sous le panneau : chacun
  // dessiné seul, par le peintre des zones, sur une image de la taille de sa
  // boîte ; une ligne de texte par son texte.
  struct TobjetCache {
    bool ligne;
    std::string nom;
  };
  std::vector<TobjetCache> EncreSousLePanneau(Tzone* zone, TboiteDessin& boite) const {
    std::vector<TobjetCache> r;
    const Trect b = Ecran(boite), p = Panneau();
    if (!zone || !boite.VisibleALEcran() || !SeCroisent(b, p)) return r;
    const int x0 = std::max(p.gauche, b.gauche) - b.gauche, x1 = std::min(p.droite, b.droite) - b.gauche;
    const int y0 = std::max(p.haut, b.haut) - b.haut, y1 = std::min(p.bas, b.bas) - b.haut;
    constexpr TCouleur vierge{0x030201};
    for (int i = 1; i <= zone->nbObjets; ++i) {
      const Tobjet* o = Objet(zone, i);
      if (!o->visible) continue;
      Timage image = Timage::Creer(boite.Largeur(), boite.Hauteur(), vierge);
      auto canevas = CreerCanevasImage(image);
      DessinerObjet(zone, *canevas, i);
      canevas->Terminer();
      bool encre = false;
      for (int y = y0; y < y1 && !encre; ++y)
        for (int x = x0; x < x1 && !encre; ++x) encre = image.Pixel(x, y) != vierge;
      const bool ligne = o->genre == genreTexte;
      if (encre) r.push_back({ligne, ligne ? o->texte : "objet " + std::to_string(i)});
    }
    return r;
  }

  // Les contrôles montrés de la page des exercices (hors les deux zones de
  // texte, vues à l'encre) que le panneau recouvre.
  std::vector<std::string> ControlesSousLePanneau() const {
    std::vector<std::string> r;
    const Trect p = Panneau();
    std::vector<const Tcontrole*> pile{f->PageExercice};
    while (!pile.empty()) {
      const Tcontrole* c = pile.back();
      pile.pop_back();
      if (!c->VisibleALEcran() || c == f->PanelOutilsDessin) continue;
      if (!c->Enfants().empty()) {
        for (const Tcontrole* e : c->Enfants()) pile.push_back(e);
        continue;
      }
      if (c == f->zoneTexteEnonce || c == f->ZoneTexteSolution) continue;
      if (SeCroisent(Ecran(*c), p)) r.push_back(c->Nom());
    }
    return r;
  }

  // Le panneau montré ne cache rien : ni lignes de l'énoncé, ni figure, ni
  // boutons, ni explications. Rend les lignes de l'énoncé cachées.
  int RienSousLePanneau(const std::string& etape) {
    SCOPED_TRACE(etape);
    if (!PanneauMontre()) return 0;
    int lignes = 0;
    for (const auto& [ligne, nom] : EncreSousLePanneau(c.zoneTexteEnonce, *f->zoneTexteEnonce)) {
      lignes += ligne;
      ADD_FAILURE() << "énoncé sous le panneau : " << nom;
    }
    for (const auto& [ligne, nom] : EncreSousLePanneau(c.zoneTexteSolution, *f->ZoneTexteSolution))
      ADD_FAILURE() << "solution sous le panneau : " << nom;
    for (const std::string& n : ControlesSousLePanneau()) ADD_FAILURE() << "contrôle sous le panneau : " << n;
    return lignes;
  }

  // Le losange de la première question de 551 : BD = 4,8 sur la médiatrice de [AC].
  void PoserLosange551() {
    DeplacerPoint("B", 0, 2.4);
    DeplacerPoint("D", 0, -2.4);
  }

  // Comme l'élève : deux réponses fausses, chacune expliquée puis
  // « Modifier », puis la figure juste ; à chaque état, rien sous le panneau.
  void FauxPuisFigureJuste() {
    for (int essai = 1; essai <= 2; ++essai) {
      Valider();  // la figure de départ ne répond pas à la demande
      EXPECT_EQ(Verdict(), resultatFaux);
      EXPECT_FALSE(TexteSolution().empty());
      RienSousLePanneau("réponse fausse expliquée, essai " + std::to_string(essai));
      Modifier();
      EXPECT_TRUE(PanneauMontre());
      RienSousLePanneau("après « Modifier », essai " + std::to_string(essai));
    }
    // La figure juste : celle que le chapitre inscrit au balayage.
    if (c.exercice == 551) {
      PoserLosange551();
    } else {
      const TscriptExercice* script = ScriptBalayage(c.exercice);
      ASSERT_TRUE(script && script->jouer);
      script->jouer(*this, true);
    }
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_FALSE(TexteSolution().empty());
    EXPECT_FALSE(PanneauMontre());
    RienSousLePanneau("réponse juste, solution écrite");
  }

  // Un appui de l'élève au point (x, y) de la zone de la figure, par la fenêtre :
  // ce qu'il saisit (la sélection de la zone), puis le relâchement.
  int Saisir(double x, double y) {
    Tzone* z = c.zoneFigureEnonce;
    TboiteDessin& boite = *f->zoneFigureEnonce;
    const int px = ZoneVersPixelX(z, x), py = ZoneVersPixelY(z, y);
    SimulerSourisParFenetre(boite, gesteBas, px, py);
    Tapplication::TraiterMessages();
    const int saisi = z->selection;
    SimulerSourisParFenetre(boite, gesteHaut, px, py);
    Tapplication::TraiterMessages();
    return saisi;
  }

  // Un clic de l'élève sur le bouton du panneau centré en p, par la fenêtre.
  void CliquerPanneau(Tpoint p) {
    TboiteDessin& boite = *f->ZoneOutilsDessin;
    SimulerSourisParFenetre(boite, gesteDeplace, p.x, p.y);
    SimulerSourisParFenetre(boite, gesteBas, p.x, p.y);
    SimulerSourisParFenetre(boite, gesteHaut, p.x, p.y);
    Tapplication::TraiterMessages();
  }
  void Choisir(int emplacement, int genre) {
    CliquerPanneau(CentreEmplacement(emplacement));
    CliquerPanneau(CentreGenre(genre));
  }

  // Les points libres de la figure, chacun saisi à sa place de départ.
  int PointsInsaisissables() {
    Tzone* z = c.zoneFigureEnonce;
    std::vector<std::pair<int, std::string>> points;
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->deplacable && o->classe == classePoint && o->visible)
        points.push_back({i, o->nom.str()});
    EXPECT_FALSE(points.empty());
    int echecs = 0;
    for (const auto& [i, nom] : points) {
      const Tobjet* o = Objet(z, i);
      const int saisi = Saisir(o->x, o->y);
      if (saisi != i) {
        ++echecs;
        ADD_FAILURE() << "le point " << nom << " en (" << o->x << ", " << o->y << ") n'est pas saisi (" << saisi << ")";
      }
    }
    return echecs;
  }

  // Chaque emplacement, chaque genre permis choisi dans le panneau : un appui
  // sur le disque de l'instrument au repos le saisit. Rend les emplacements
  // dont un genre au moins ne se saisit pas.
  int InstrumentsInsaisissables() {
    Tzone* z = c.zoneFigureEnonce;
    int echecs = 0;
    for (int k = 1; k <= z->nbOutils; ++k) {
      bool echec = false;
      for (int genre = typeOutilRegle; genre <= typeOutilRapporteur; ++genre) {
        if (!z->outils[k].typesPermis.Contient(genre)) continue;
        Choisir(k, genre);
        const Toutil& outil = z->outils[k];
        if (outil.genre != genre) {
          echec = true;
          ADD_FAILURE() << "l'emplacement " << k << " n'a pas reçu le genre " << genre << " du panneau";
          continue;
        }
        const int saisi = Saisir(outil.x, outil.y);
        if (saisi != -k) {
          echec = true;
          ADD_FAILURE() << "l'instrument " << genre << " de l'emplacement " << k << " en (" << outil.x << ", "
                        << outil.y << ") n'est pas saisi (" << saisi << ")";
        }
      }
      echecs += echec;
    }
    return echecs;
  }

  // Ce que montre le panneau à l'écran, tel quel (sans le repeindre d'abord).
  TimagePanneau ImageMontree() {
    Tapplication::TraiterMessages();
    return LireImagePanneau(CapturerControle(*f->ZoneOutilsDessin));
  }
  // Ce que le panneau doit montrer : l'emplacement choisi de la figure ouverte.
  void MontreLesEmplacementsDeLaFigure(const std::string& etape) {
    SCOPED_TRACE(etape);
    ASSERT_TRUE(PanneauMontre());
    const Toutil& outil = c.zoneFigureEnonce->outils[c.outilActif];
    const TimagePanneau image = ImageMontree();
    EXPECT_EQ(image.genreEncadre, outil.genre);
    EXPECT_EQ(image.fond, outil.couleur);
  }

  // Les questions des exercices construits où le panneau se montre, chacune
  // ouverte après la précédente de sa série.
  std::vector<std::pair<int, int>> QuestionsAvecPanneau() {
    std::vector<std::pair<int, int>> questions;
    for (int n : ExercicesConstruits()) {
      Ouvrir(n);
      for (int q = 1;; ++q) {
        if (PanneauMontre()) questions.push_back({n, q});
        if (q >= c.nbQuestions) break;
        c.question = q;
        c.memeQuestion = false;
        c.repriseFaite = true;
        NouvelleQuestion(1);
        Tapplication::TraiterMessages();
      }
    }
    return questions;
  }
};

// Les constructions à outils libres et le quadrilatère à deux outils montrent
// le panneau ; aucun autre exercice ne le montre sans qu'on le voie ici.
TEST_F(PanneauOutilsPlace, ChaqueExerciceQuiLeMontreLaisseToutVoirEtSaisir) {
  const std::vector<std::pair<int, int>> questions = QuestionsAvecPanneau();
  std::vector<int> exercices;
  for (auto [n, q] : questions)
    if (exercices.empty() || exercices.back() != n) exercices.push_back(n);
  for (int n : {406, 410, 412, 415, 551})
    EXPECT_NE(std::find(exercices.begin(), exercices.end(), n), exercices.end()) << n;

  int lignes = 0, points = 0, instruments = 0;
  for (auto [n, q] : questions) {
    SCOPED_TRACE("exercice " + std::to_string(n) + ", question " + std::to_string(q));
    OuvrirQuestion(n, q);
    lignes += RienSousLePanneau("au travail");
    OuvrirQuestion(n, q);
    points += PointsInsaisissables();
    OuvrirQuestion(n, q);
    instruments += InstrumentsInsaisissables();
  }
  EXPECT_EQ(lignes, 0);
  EXPECT_EQ(points, 0);
  EXPECT_EQ(instruments, 0);
}

// Le panneau laisse voir les boutons et les explications à chaque état où il
// se montre ; il se cache quand la réponse est jugée et quand la solution
// s'écrit.
TEST_F(PanneauOutilsPlace, NeCacheNiBoutonsNiExplications) {
  for (int n : {406, 410, 412, 415, 551}) {
    SCOPED_TRACE("exercice " + std::to_string(n));
    Ouvrir(n);
    ASSERT_TRUE(PanneauMontre());
    RienSousLePanneau("au travail");
    FauxPuisFigureJuste();
  }
}

// La première image du panneau à l'ouverture d'un exercice est celle de ses
// emplacements, même en venant d'un autre exercice à outils libres où l'élève
// avait choisi autre chose, et d'une question à la suivante.
TEST_F(PanneauOutilsPlace, SaPremiereImageEstCelleDeLExerciceOuvert) {
  Ouvrir(410);
  MontreLesEmplacementsDeLaFigure("410 ouvert");
  Choisir(2, typeOutilCompas);
  MontreLesEmplacementsDeLaFigure("compas vert choisi");
  ASSERT_EQ(c.zoneFigureEnonce->outils[2].genre, typeOutilCompas);

  Ouvrir(551);  // ses deux emplacements sont rangés
  MontreLesEmplacementsDeLaFigure("551 après le compas vert de 410");
  Choisir(1, typeOutilRegleGraduee);
  MontreLesEmplacementsDeLaFigure("règle jaune choisie");

  Ouvrir(406);
  MontreLesEmplacementsDeLaFigure("406 après la règle jaune de 551");

  // D'une question de la série à la suivante.
  Ouvrir(551);
  Choisir(2, typeOutilRapporteur);
  PoserLosange551();
  Valider();
  ASSERT_TRUE(Terminee());
  QuestionSuivante();
  ASSERT_EQ(c.question, 2);
  MontreLesEmplacementsDeLaFigure("551, question 2");
}

}  // namespace
