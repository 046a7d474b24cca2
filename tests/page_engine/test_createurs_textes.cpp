// Les créateurs des textes, des cadres, des opérations posées et des images.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "page_engine/createurs.h"
#include "platform/image.h"
#include "platform/services.h"
#include "page_engine/pages.h"
#include "zone_de_test.h"

namespace {

// Indices start at 1, so nbObjets is itself the index of the newest object. At least one object
// must exist. The lookup is redone at each call, so a later call designates a later object, while
// a reference kept from an earlier one does not move on.
Tobjet& Dernier(TzoneDeTest& t) { return *Objet(t.zone, t.zone->nbObjets); }

TEST(CreateursTextes, TextesPlacesParColonneEtLigneAvecLaMarge) {
  TzoneDeTest t;
  // The margin must be set before the creator runs, because the position is computed at creation.
  t.zone->marge = 10;
  AjouterTexte(t.zone, "Bonjour", clBleu, 2, 3);
  const Tobjet& a = Dernier(t);
  EXPECT_EQ(a.genre, genreTexte);
  EXPECT_EQ(a.nom, "texte1");
  EXPECT_EQ(a.texte, "Bonjour");
  EXPECT_EQ(a.couleur, clBleu);
  EXPECT_TRUE(a.afficher);
  EXPECT_FALSE(a.formule);
  EXPECT_DOUBLE_EQ(a.x, 96);
  EXPECT_DOUBLE_EQ(a.y, 54);

  AjouterTexteNoir(t.zone, "b", 2, 3);
  EXPECT_EQ(Dernier(t).couleur, clNoir);
  EXPECT_DOUBLE_EQ(Dernier(t).x, 96);
  // This creator places its text half a line higher than AjouterTexte for the same arguments: (3 -
  // 0.5) x 18 = 45.
  EXPECT_DOUBLE_EQ(Dernier(t).y, 45);

  // Le troisième objet de la zone s'appelle "texte3".
  AjouterLigneTexte(t.zone, "c", 4);
  EXPECT_EQ(Dernier(t).nom, "texte3");
  // Only the line is passed. The column is fixed at 2, giving (10 + 2) x 8 = 96, and the half-line
  // shift applies here too: (4 - 0.5) x 18 = 63.
  EXPECT_DOUBLE_EQ(Dernier(t).x, 96);
  EXPECT_DOUBLE_EQ(Dernier(t).y, 63);

  // La marge est celle du moment de l'appel ; un texte n'a pas de longueur maximale.
  t.zone->marge = 0;
  const std::string long300(300, 'x');
  AjouterTexte(t.zone, long300, clNoir, 0.5, 0);
  EXPECT_DOUBLE_EQ(Dernier(t).x, 4);
  EXPECT_EQ(Dernier(t).texte, long300);
  // The first text keeps its 96 although the margin is now 0: changing the margin does not move
  // existing objects.
  EXPECT_DOUBLE_EQ(Objet(t.zone, 1)->x, 96);
}

// One counter serves the whole zone. The prefix depends on the kind of object and the number is
// its index, so the first frame is cadreSt2 because the point A holds index 1. Frames and links
// share a prefix, and empty texts still take an index, here 7 to 12.
TEST(CreateursTextes, NomsAutomatiquesDApresLIndice) {
  TzoneDeTest t;
  AjouterPoint(t.zone, "A", clNoir, 0, 0, 0, 0);
  AjouterCadreSimple(t.zone, 0, 0, 1, 1);
  AjouterAddition(t.zone, "1+2", 0, 0);
  AjouterImage(t.zone, "absente.jpg", 0, 0);
  AjouterImageInterne(t.zone, nullptr, 0, 0);
  AjouterCadreLien(t.zone, 0, 0, 10, 1002);
  for (int i = 0; i < 6; ++i) AjouterTexteNoir(t.zone, "", 0, 0);
  const char* noms[] = {"A", "cadreSt2", "opération3", "Image4", "Image_interne5", "cadreSt6", "texte7",
                        "texte12"};
  // A lookup by name gives 0 when nothing matches, which is free to mean "not found" since indices
  // start at 1.
  for (const char* nom : noms) EXPECT_NE(t.I(nom), 0) << nom;
}

TEST(CreateursTextes, Cadres) {
  struct Cas {
    const char* quoi;
    std::function<void(Tzone*)> creer;
    int style;
    // Expected pixels. The plain frame starts at (10 + 2) x 8 = 96. The action frame takes its
    // line first and sits at the margin itself: 10 x 8 = 80. The statement frame takes only a size
    // and has a fixed place: (10 + 1) x 8 = 88 and 0.2 x 18 = 3.6. Widths and heights use the same
    // 8 and 18 but never the margin.
    double x, y, largeur, hauteur;
  };
  // Avec la marge 10 : 80 pixels de plus à gauche.
  const Cas cas[] = {
      {"cadre", [](Tzone* z) { AjouterCadre(z, 1, 2, 3, 10, 2); }, 1, 96, 54, 80, 36},
      {"action", [](Tzone* z) { AjouterCadreAction(z, 3, 10, 2.5); }, styleCadreAction, 80, 54, 80, 45},
      {"énoncé", [](Tzone* z) { AjouterCadreEnonce(z, 40, 3); }, styleCadreEnonce, 88, 3.6, 320, 54},
      {"simple", [](Tzone* z) { AjouterCadreSimple(z, 25, 1, 14, 2.5); }, styleCadreSimple, 280, 18, 112, 45},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // A new zone for each case, which is why the name is cadreSt1 every time.
    TzoneDeTest t;
    t.zone->marge = 10;
    c.creer(t.zone);
    const Tobjet& o = Dernier(t);
    EXPECT_EQ(o.genre, genreCadre);
    EXPECT_EQ(o.nom, "cadreSt1");
    EXPECT_EQ(o.style, c.style);
    EXPECT_DOUBLE_EQ(o.x, c.x);
    EXPECT_DOUBLE_EQ(o.y, c.y);
    EXPECT_DOUBLE_EQ(o.largeur, c.largeur);
    EXPECT_DOUBLE_EQ(o.hauteur, c.hauteur);
    EXPECT_EQ(o.cible, 0);
  }
}

// Boutons et liens sont en pixels : la marge n'y change rien.
TEST(CreateursTextes, BoutonsEtLiensEnPixels) {
  for (double marge : {0.0, 10.0, 11.3}) {
    SCOPED_TRACE(marge);
    TzoneDeTest t;
    t.zone->marge = marge;
    // The target comes second for a button and last for a link. The caption is deliberately 130
    // characters long to exceed the 120 that are kept.
    AjouterBouton(t.zone, 1002, std::string(130, 'L'), 100, 40, 120);
    const Tobjet& b = Dernier(t);
    EXPECT_EQ(b.nom, "cadreSt1");
    EXPECT_EQ(b.style, styleCadreBouton);
    EXPECT_DOUBLE_EQ(b.x, 100);
    EXPECT_DOUBLE_EQ(b.y, 40);
    EXPECT_DOUBLE_EQ(b.largeur, 120);
    // The height is not an argument: 23 pixels for a button, 18 for a link.
    EXPECT_DOUBLE_EQ(b.hauteur, 23);
    EXPECT_EQ(b.cible, 1002);
    EXPECT_EQ(b.legende, std::string(120, 'L'));

    AjouterCadreLien(t.zone, 37, 211, 64, 1510);
    const Tobjet& l = Dernier(t);
    EXPECT_EQ(l.nom, "cadreSt2");
    EXPECT_EQ(l.style, styleCadreLien);
    EXPECT_DOUBLE_EQ(l.x, 37);
    EXPECT_DOUBLE_EQ(l.y, 211);
    EXPECT_DOUBLE_EQ(l.largeur, 64);
    EXPECT_DOUBLE_EQ(l.hauteur, 18);
    EXPECT_EQ(l.cible, 1510);
  }
}

TEST(CreateursTextes, OperationsPosees) {
  struct Cas {
    const char* quoi;
    std::function<void(Tzone*)> creer;
    int sousGenre;
    const char *texte1, *texte2;
    int decimales;
    // Both divisions share operationDivision, so this flag is the only expected difference between
    // them.
    bool detaillee;
  };
  const Cas cas[] = {
      {"division", [](Tzone* z) { AjouterDivision(z, "80", "3", 2, 65, 0.5); }, operationDivision, "80", "3", 2,
       false},
      {"division détaillée", [](Tzone* z) { AjouterDivisionDetaillee(z, "80", "3", 2, 65, 0.5); },
       operationDivision, "80", "3", 2, true},
      {"addition", [](Tzone* z) { AjouterAddition(z, "12+3,5+7", 65, 0.5); }, operationAddition, "12+3,5+7", "",
       0, false},
      {"soustraction", [](Tzone* z) { AjouterSoustraction(z, "52-17", 65, 0.5); }, operationSoustraction,
       "52-17", "", 0, false},
      {"multiplication", [](Tzone* z) { AjouterMultiplication(z, "149", "12", 65, 0.5); },
       operationMultiplication, "149", "12", 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    TzoneDeTest t;
    t.zone->marge = 1;
    c.creer(t.zone);
    const Tobjet& o = Dernier(t);
    EXPECT_EQ(o.genre, genreOperation);
    EXPECT_EQ(o.classe, classeOperation);
    EXPECT_EQ(o.nom, "opération1");
    EXPECT_EQ(o.sousGenre, c.sousGenre);
    EXPECT_EQ(o.texte1, c.texte1);
    EXPECT_EQ(o.texte2, c.texte2);
    EXPECT_EQ(o.decimales, c.decimales);
    EXPECT_EQ(o.detaillee, c.detaillee);
    // (1 + 65) x 8 = 528 and 0.5 x 18 = 9: operations follow the same grid and margin as texts.
    EXPECT_DOUBLE_EQ(o.x, 528);
    EXPECT_DOUBLE_EQ(o.y, 9);
  }
}

// Un dossier du programme de test (chemin natif, sous le nom donné), posé par
// des services factices et rendu à la fin.
struct DossierProgramme {
  std::filesystem::path racine =
      std::filesystem::temp_directory_path() / ("createurs_" + std::to_string(getpid()));
  // Members are built in declaration order: dossier is derived from racine, and installes needs
  // services to exist already. Reordering them would use a member before it is built.
  std::filesystem::path dossier;
  TservicesFactices services;
  TservicesInstalles installes{services};
  explicit DossierProgramme(const std::filesystem::path& nom = "programme") : dossier(racine / nom) {
    std::filesystem::create_directories(dossier / "Images");
    services.dossierProgramme = dossier;
  }
  // Removes the whole root, including the files that tests place beside the program folder.
  // Symbolic links are deleted without following them.
  ~DossierProgramme() { std::filesystem::remove_all(racine); }
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // creator reads it. Binary mode and the string's own length keep zero bytes and line ends
  // intact.
  void Ecrire(const std::string& nom, const std::string& contenu) {
    std::ofstream(dossier / nom, std::ios::binary) << contenu;
  }
};

// Le dossier est pris tel quel, même quand Windows-1252 ne sait pas l'écrire
// ("\xC5\x82" : l barré en UTF-8) ou qu'il dépasse 255 caractères.
TEST(CreateursTextes, ImageLueDansLeDossierDuProgramme) {
  // Three nested folders of 120 characters exceed 255 in total, while each single name stays
  // within the usual limit of a file system.
  const std::string long_(120, 'x');
  for (const std::filesystem::path& nom :
       {std::filesystem::path("programme"), std::filesystem::path("insta\xC5\x82"),
        std::filesystem::path(long_) / long_ / long_}) {
    SCOPED_TRACE(nom.string());
    DossierProgramme d(nom);
    // Écrite ailleurs (EnregistrerPng prend un chemin Windows-1252), puis copiée.
    const std::filesystem::path modele = d.racine / "modele.png";
    ASSERT_TRUE(Timage::Creer(30, 20, clLime).EnregistrerPng(modele.string()));
    std::filesystem::copy_file(modele, d.dossier / "Images" / "page.png");
    TzoneDeTest t;
    t.zone->marge = 11;
    // "\" se lit "/", la casse ne compte pas.
    AjouterImage(t.zone, "images\\PAGE.PNG", -5, 0.5);
    const Tobjet& o = Dernier(t);
    EXPECT_EQ(o.genre, genreImage);
    EXPECT_EQ(o.nom, "Image1");
    // The object keeps the name exactly as given; only the search on disk adapts the separators
    // and the case.
    EXPECT_EQ(o.fichier, "images\\PAGE.PNG");
    EXPECT_TRUE(o.visible);
    EXPECT_EQ(o.image.Largeur(), 30);
    EXPECT_EQ(o.image.Hauteur(), 20);
    EXPECT_EQ(o.image.Pixel(3, 3), clLime);
    // A negative column is accepted as long as the margin is added: (-5 + 11) x 8 = 48.
    EXPECT_DOUBLE_EQ(o.x, 48);
    EXPECT_DOUBLE_EQ(o.y, 9);
  }
}

// Fichier absent, illisible, trop grand ou hors du dossier : l'objet reste, caché.
TEST(CreateursTextes, ImageAbsenteOuIllisibleCachee) {
  DossierProgramme d;
  d.Ecrire("abime.jpg", "pas une image");
  d.Ecrire("abime.png", std::string(50, '\x89'));
  // En-tête JPEG de 20000 x 20000 pixels, sans rien derrière.
  d.Ecrire("immense.jpg", std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x4E\x20\x4E\x20\x03"
                                      "\x01\x11\x00\x02\x11\x00\x03\x11\x00\xFF\xDA\x00\x0C\x03"
                                      "\x01\x00\x02\x00\x03\x00\x00\x3F\x00",
                                      35));
  const std::filesystem::path voisin = d.racine / "voisin";
  std::filesystem::create_directories(voisin);
  // A valid image, so that an empty result through the paths leading here comes from its location
  // outside the program folder and not from a decoding failure.
  ASSERT_TRUE(Timage::Creer(4, 4).EnregistrerPng((voisin / "v.png").string()));
  std::filesystem::create_symlink(voisin / "v.png", d.dossier / "lien.png");
  std::filesystem::create_directory_symlink(voisin, d.dossier / "Images" / "ailleurs");
  // The last two cases are an empty name and a folder in place of a file.
  for (const char* fichier : {"absente.jpg", "abime.jpg", "abime.png", "immense.jpg", "..\\voisin\\v.png",
                              "lien.png", "images\\ailleurs\\v.png", "", "Images"}) {
    SCOPED_TRACE(fichier);
    TzoneDeTest t;
    AjouterImage(t.zone, fichier, 2, 3);
    ASSERT_EQ(t.zone->nbObjets, 1);
    const Tobjet& o = Dernier(t);
    EXPECT_EQ(o.nom, "Image1");
    EXPECT_FALSE(o.visible);
    EXPECT_TRUE(o.image.Vide());
    EXPECT_DOUBLE_EQ(o.x, 16);
    // Montré plus tard : une image vide.
    MontrerObjet(t.zone, "Image1");
    // o refers to the object in the zone, so it sees the change made by MontrerObjet.
    EXPECT_TRUE(o.visible);
  }
  // Le chemin absolu du fichier n'est pas lu non plus.
  TzoneDeTest t;
  AjouterImage(t.zone, (voisin / "v.png").string(), 2, 3);
  EXPECT_TRUE(Dernier(t).image.Vide());
}

// L'image de la fiche est partagée, non copiée.
TEST(CreateursTextes, ImagesDeLaFiche) {
  TzoneDeTest t;
  TimageControle* controle = new TimageControle(&t.fenetre, "garcon1");
  controle->DefinirImage(Timage::Creer(12, 8, clRouge));
  t.zone->marge = 2;
  AjouterImageInterne(t.zone, controle, 40.8, 13.33);
  const Tobjet& o = Dernier(t);
  EXPECT_EQ(o.genre, genreImageInterne);
  EXPECT_EQ(o.nom, "Image_interne1");
  EXPECT_EQ(o.cible, 0);
  EXPECT_TRUE(o.visible);
  // Comparing the pixel storage itself is what proves sharing; equal sizes or colours would also
  // hold for a copy.
  EXPECT_EQ(o.image.donnees, controle->Image().donnees);
  // Fractional columns are not rounded to whole pixels: 42.8 x 8 = 342.4.
  EXPECT_DOUBLE_EQ(o.x, 42.8 * 8);
  EXPECT_DOUBLE_EQ(o.y, 13.33 * 18);

  AjouterImageInterneNommee(t.zone, "fond_accueil", controle, 0, 1);
  EXPECT_EQ(Dernier(t).nom, "fond_accueil");
  EXPECT_EQ(Dernier(t).cible, 0);
  EXPECT_DOUBLE_EQ(Dernier(t).y, 18);
  // Sans image : rien à peindre, rien ne casse.
  AjouterImageInterneNommee(t.zone, "vide", nullptr, 0, 1);
  // This also shows that the object was created: otherwise the last one would still be
  // fond_accueil, whose image is not empty.
  EXPECT_TRUE(Dernier(t).image.Vide());
}

}  // namespace
