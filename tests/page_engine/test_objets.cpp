// Les objets : valeurs par défaut selon le genre, création, capacité de la zone.
#include <gtest/gtest.h>

#include "page_engine/genres.h"
#include "zone_de_test.h"

namespace {

// Runs one table row at a time: it creates an object of the row's genre, then compares its common
// fields and the presence of its own record.
TEST(Objets, ValeursParDefautSelonLeGenre) {
  // Rows fill these members by position, so the member order and the column order have to change
  // together.
  struct Cas {
    int genre, classe;
    bool deplacable;
    int epaisseur, styleTrait, taillePolice;
    bool etiquetteEgaleAuNom;
  };
  // Several genres can share one class, as the four straight-line genres do with classeDroite. The
  // classePoint rows alone expect thickness 5, font size 11 and a label equal to the name, and of
  // those just the first two are draggable.
  const Cas cas[] = {
      {genrePoint, classePoint, true, 5, 0, 11, true},
      {genrePointGrille, classePoint, true, 5, 0, 11, true},
      {genrePointSurDroite, classePoint, false, 5, 0, 11, true},
      {genreCurseur, classePoint, false, 5, 0, 11, true},
      {genreMesureAngle, classePoint, false, 5, 0, 11, true},
      {genrePointTournant, classePoint, false, 5, 0, 11, true},
      {genreSimilitude, classePoint, false, 5, 0, 11, true},
      {genreSegment, classeSegment, false, 0, 1, 0, false},
      {genrePolygone, classePolygone, false, 0, 1, 0, false},
      {genreDemiDroite, classeDemiDroite, false, 1, 1, 0, false},
      {genreCercle, classeCercle, false, 1, 1, 0, false},
      {genreDroite, classeDroite, false, 1, 1, 0, false},
      {genrePerpendiculaire, classeDroite, false, 1, 1, 0, false},
      {genreMediatrice, classeDroite, false, 1, 1, 0, false},
      {genreParallele, classeDroite, false, 1, 1, 0, false},
      {genreArc, classeArc, false, 1, 1, 0, false},
      {genreTexte, classeTexte, false, 0, 0, 0, false},
      {genreCadre, classeCadre, false, 0, 0, 0, false},
      {genreOperation, classeOperation, false, 0, 0, 0, false},
      {genreImage, classeImage, false, 0, 0, 0, false},
      {genreImageInterne, classeImageInterne, false, 0, 0, 0, false},
      {genreCote, classeCote, false, 0, 0, 0, false},
      {genreTableau, classeTableau, false, 0, 0, 0, false},
      {genreDiagramme, classeDiagramme, false, 0, 0, 0, false},
      {genreEllipse, classeEllipse, false, 0, 0, 0, false},
      {genreBlocSolides, classeBlocSolides, false, 0, 0, 0, false},
      {genrePrismeGrille, classePrismeGrille, false, 0, 0, 0, false},
      {genreGrilleCases, classeGrilleCases, false, 0, 0, 0, false},
      {2, 0, false, 0, 0, 0, false},  // code sans objet : aucun peintre
  };
  for (const Cas& c : cas) {
    // All rows go through the same assertions, so the genre is added to failure messages to tell
    // which row failed.
    SCOPED_TRACE(c.genre);
    std::unique_ptr<Tobjet> o;
    CreerObjet("P1", c.genre, o);
    // ASSERT rather than EXPECT, because the lines below dereference o.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->genre, c.genre);
    EXPECT_EQ(o->classe, c.classe);
    EXPECT_EQ(o->deplacable, c.deplacable);
    EXPECT_EQ(o->epaisseur, c.epaisseur);
    EXPECT_EQ(o->styleTrait, c.styleTrait);
    EXPECT_EQ(o->taillePolice, c.taillePolice);
    // For a row with false, this proves just that the label differs from "P1", not what it
    // contains.
    EXPECT_EQ(o->etiquette == "P1", c.etiquetteEgaleAuNom);
    EXPECT_TRUE(o->visible);
    EXPECT_FALSE(o->indefini || o->verrouille);
    EXPECT_EQ(o->couleur, clNoir);
    EXPECT_EQ(o->remplissage, 0);
    // Seul son genre reçoit un enregistrement propre.
    EXPECT_EQ(o->prisme != nullptr, c.genre == genrePrismeGrille);
    // Comparing two booleans checks both directions: the record must exist for its genre and be
    // absent for every other row.
    EXPECT_EQ(o->tableau != nullptr, c.genre == genreTableau);
    EXPECT_EQ(o->diagramme != nullptr, c.genre == genreDiagramme);
    EXPECT_EQ(o->blocSolides != nullptr, c.genre == genreBlocSolides);
    EXPECT_EQ(o->grilleCases != nullptr, c.genre == genreGrilleCases);
  }
}

// One pointer is reused throughout, so each creation after the first also exercises replacing an
// existing object.
TEST(Objets, EnregistrementsPropresNeufs) {
  std::unique_ptr<Tobjet> o;
  CreerObjet("texte1", genreTexte, o);
  EXPECT_TRUE(o->afficher);
  EXPECT_FALSE(o->formule);
  EXPECT_TRUE(o->texte.empty());

  CreerObjet("Image3", genreImage, o);
  EXPECT_TRUE(o->image.Vide());

  CreerObjet("PrismeDansPave", genrePrismeGrille, o);
  // This reference points into the object held by o and dangles once the next CreerObjet replaces
  // it.
  const TobjetPrisme& p = *o->prisme;
  EXPECT_EQ(p.nbColonnes, 10);
  EXPECT_EQ(p.nbRangees, 10);
  EXPECT_DOUBLE_EQ(p.rapportHauteur, 0.65);
  EXPECT_DOUBLE_EQ(p.hauteur, 10);
  EXPECT_DOUBLE_EQ(p.hauteurMax, 10);
  EXPECT_EQ(p.couleurFaceAvant, TCouleur(0x6FCCFC));
  EXPECT_TRUE(p.basesChoisies.Vide());
  // Tests both ends of the range, 1 and 100 inside, 0 and 101 outside; 100 matches 10 columns by
  // 10 rows.
  EXPECT_TRUE(p.basesPermises.Contient(1) && p.basesPermises.Contient(100));
  EXPECT_FALSE(p.basesPermises.Contient(0) || p.basesPermises.Contient(101));
  EXPECT_TRUE(p.poigneeHauteur && p.hauteurAffichee && p.basesModifiables && p.actif);
  EXPECT_FALSE(p.poigneeTenue || p.surPoignee);

  CreerObjet("Damier", genreGrilleCases, o);
  EXPECT_EQ(o->prisme, nullptr);  // l'ancien objet est détruit
  const TobjetGrilleCases& g = *o->grilleCases;
  EXPECT_DOUBLE_EQ(g.gauche, -5);
  EXPECT_DOUBLE_EQ(g.haut, 5);
  EXPECT_DOUBLE_EQ(g.largeur, 10);
  EXPECT_EQ(g.nbColonnes, 10);
  EXPECT_EQ(g.nbLignes, 10);
  EXPECT_TRUE(g.casesPermises.Contient(100) && !g.casesPermises.Contient(101));
  EXPECT_TRUE(g.casesChoisies.Vide() && g.casesBleues.Vide() && g.casesVertes.Vide());
  EXPECT_TRUE(g.clicsPermis);
  EXPECT_FALSE(g.montrerVertes);

  CreerObjet("T", genreTableau, o);
  EXPECT_DOUBLE_EQ(o->tableau->cellules[5][16].dx, 0.5);
  EXPECT_TRUE(o->tableau->cellules[1][1].texte.empty());

  DetruireObjet(o);
  EXPECT_EQ(o, nullptr);
  DetruireObjet(o);  // emplacement déjà vide
}

// The 25-letter name, a to y, is cut after its 20th letter, t, and the label gets the same
// shortened text.
TEST(Objets, UnNomGardeSesVingtPremiersCaracteres) {
  TzoneDeTest t;
  Tobjet* o = AjouterObjet(t.zone, "abcdefghijklmnopqrstuvwxy", genrePoint);
  EXPECT_EQ(o->nom, "abcdefghijklmnopqrst");
  EXPECT_EQ(o->etiquette, "abcdefghijklmnopqrst");
}

TEST(Objets, Le651eObjetEstRefuse) {
  TzoneDeTest t;
  // The same name is added each time, so duplicate names must be accepted.
  for (int i = 1; i <= nbMaxObjets; ++i) ASSERT_NE(AjouterObjet(t.zone, "P", genrePoint), nullptr);
  EXPECT_EQ(t.zone->nbObjets, 650);
  EXPECT_EQ(AjouterObjet(t.zone, "dernier", genreSegment), nullptr);
  EXPECT_EQ(t.zone->nbObjets, 650);
  // 0 means not found; it cannot clash with a real object, since positions start at 1 and the last
  // is 650.
  EXPECT_EQ(IndiceObjet(t.zone, "dernier"), 0);
  // The last slot still holds a point, so the refused segment did not overwrite it.
  EXPECT_EQ(Objet(t.zone, 650)->genre, genrePoint);
  EXPECT_EQ(AjouterObjet(nullptr, "P", genrePoint), nullptr);
  // Emptying the zone must free its capacity, so that an addition succeeds again.
  ViderZone(t.zone);
  EXPECT_NE(AjouterObjet(t.zone, "P", genrePoint), nullptr);
}

}  // namespace
