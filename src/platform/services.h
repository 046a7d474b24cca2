// Services du système : lancer un programme, biper, jouer un son, demander
// une confirmation, lire et placer le pointeur, connaître l'écran et le dossier
// du programme. Les tests installent des services factices à la place des vrais.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/types.h"

class Tservices {
 public:
  virtual ~Tservices() = default;
  // Lance un programme par son chemin, sans interpréteur de commandes ; faux s'il
  // n'a pas pu être lancé. Un nom relatif désigne un fichier du dossier du
  // programme (voir plateforme/fichiers.h), de même pour JouerSon et FichierExiste.
  virtual bool LancerProgramme(const std::string& chemin, const std::vector<std::string>& arguments) = 0;
  // Chemin de la première calculatrice trouvée parmi une courte liste fixe, "" sinon.
  virtual std::string TrouverCalculatrice() = 0;
  virtual void Bip() = 0;
  // Joue un fichier son WAV ; faux s'il n'a pas pu être joué.
  virtual bool JouerSon(const std::string& chemin) = 0;
  // Question Oui / Non ; vrai pour Oui.
  virtual bool DemanderOuiNon(const std::string& titre, const std::string& question) = 0;
  virtual Tpoint PositionPointeur() = 0;
  // Ne fait rien là où la plateforme ne le permet pas (hors écran, Wayland).
  virtual void DeplacerPointeur(Tpoint p) = 0;
  virtual Trect RectangleEcran() = 0;
  // Chemin du programme lui-même (paramètre 0), en Windows-1252, pour être
  // montré : un caractère sans octet y devient "?". Aucun fichier ne s'ouvre
  // par ce texte.
  virtual std::string CheminProgramme() = 0;
  // Dossier du programme en chemin natif, entier : celui sous lequel se
  // cherchent tous les fichiers que le programme lit ou lance.
  virtual std::filesystem::path DossierProgramme() = 0;
  // Le fichier existe et se lit.
  virtual bool FichierExiste(const std::string& chemin) = 0;
};

// Les services en vigueur (les vrais, sauf si un test en a installé d'autres).
Tservices& Services();
// Installe des services (nullptr : revient aux vrais). Ne prend pas possession.
void InstallerServices(Tservices* services);

// Services factices : notent les appels, répondent ce qu'on leur dit.
class TservicesFactices : public Tservices {
 public:
  struct Tlancement {
    std::string chemin;
    std::vector<std::string> arguments;
  };
  std::vector<Tlancement> lancements;
  bool resultatLancement = true;
  std::string calculatrice = "/usr/bin/calculatrice";
  int bips = 0;
  std::vector<std::string> sonsJoues;
  std::vector<std::string> questions;
  bool reponseOuiNon = true;
  Tpoint pointeur{0, 0};
  std::vector<Tpoint> deplacementsPointeur;
  Trect ecran{0, 0, 1024, 768};
  std::string cheminProgramme = "/opt/poste5/poste5";
  std::filesystem::path dossierProgramme = "/opt/poste5";
  std::vector<std::string> fichiersExistants;  // vide : on demande aux vrais services

  bool LancerProgramme(const std::string& chemin, const std::vector<std::string>& arguments) override;
  std::string TrouverCalculatrice() override { return calculatrice; }
  void Bip() override { ++bips; }
  bool JouerSon(const std::string& chemin) override;
  bool DemanderOuiNon(const std::string& titre, const std::string& question) override;
  Tpoint PositionPointeur() override { return pointeur; }
  void DeplacerPointeur(Tpoint p) override;
  Trect RectangleEcran() override { return ecran; }
  std::string CheminProgramme() override { return cheminProgramme; }
  std::filesystem::path DossierProgramme() override { return dossierProgramme; }
  bool FichierExiste(const std::string& chemin) override;
};

// Installe des services factices pour la durée d'une portée.
class TservicesInstalles {
 public:
  explicit TservicesInstalles(Tservices& s) { InstallerServices(&s); }
  ~TservicesInstalles() { InstallerServices(nullptr); }
  TservicesInstalles(const TservicesInstalles&) = delete;
  TservicesInstalles& operator=(const TservicesInstalles&) = delete;
};
