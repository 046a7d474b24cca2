/*
 * Builds a PNG path from a folder and a name, then writes the image there.
 */
#include "captures.h"

#include <cstdlib>
#include <filesystem>

void EnregistrerCapture(const Timage& image, const std::string& nom) {
  const char* dossier = std::getenv("POSTE5_CAPTURES");
  // An empty variable counts as unset.
  if (!dossier || !*dossier) return;
  // Le nom peut désigner un sous-dossier (« exercices/exercice_003 »).
  const std::filesystem::path chemin = std::filesystem::path(dossier) / (nom + ".png");
  // Folders that already exist are no error.
  std::filesystem::create_directories(chemin.parent_path());
  image.EnregistrerPng(chemin.string());
}
